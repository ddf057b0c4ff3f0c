# bash completion for VEX: its commands, their options and the values
# those take. Installed as bash-completion/completions/VEX, where
# bash-completion loads it the first time VEX is completed.
_VEX() {
    local words=("${COMP_WORDS[@]}") cword=$COMP_CWORD
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}
    # The command's words, behind a --dir DIR.
    local at=1
    while [[ ${words[at]} == --dir ]]; do ((at += 2)); done
    local command=${words[at]} sub=${words[at+1]}
    case $prev in
        --dir) COMPREPLY=($(compgen -d -- "$cur")); return ;;
        --format)
            case "$command $sub" in
                *" import") COMPREPLY=($(compgen -W "json ndjson csv" -- "$cur")) ;;
                *" export") COMPREPLY=($(compgen -W "json csv ndjson" -- "$cur")) ;;
                *) COMPREPLY=($(compgen -W "table csv json ndjson" -- "$cur")) ;;
            esac
            return ;;
        --in) COMPREPLY=($(compgen -W "LORDTXT.DAT LORDEXT.DAT TRAINTXT.DAT" -- "$cur")); return ;;
        --fields | --occurrence | --gift) return ;;
    esac
    if ((cword == at)); then
        COMPREPLY=($(compgen -W "players monsters weapons armour masters menus lines mail check versions restore help --dir --help --version --window --cp437" -- "$cur"))
        return
    fi
    local subs options=""
    case $command in
        players | monsters) subs="list show set export import diff" ;;
        weapons | armour | masters) subs="list show set export import" ;;
        menus) subs="list export import rename delete" ;;
        lines) subs="list export import" ;;
        mail) subs="send show clear" ;;
        help) subs="players monsters weapons armour masters menus lines mail check versions restore" ;;
    esac
    if [[ -n $subs ]] && ((cword == at + 1)); then
        COMPREPLY=($(compgen -W "$subs" -- "$cur"))
        return
    fi
    case "$command $sub" in
        "lines list") options="--format" ;;
        "lines export") options="" ;;
        "lines import") options="--dry-run" ;;
        "menus list") options="--format" ;;
        "menus export") options="--in --occurrence --ansi --codes" ;;
        "menus import") options="--in --occurrence --ansi --codes --force --dry-run" ;;
        "menus rename" | "menus delete") options="--in --occurrence --dry-run" ;;
        "mail send") options="--gift --all --allow-empty --from-csv --dry-run" ;;
        "mail show") options="--format" ;;
        "mail clear") options="--dry-run" ;;
        # The record files: players, monsters, weapons, armour, masters.
        *" list" | *" show" | *" export") options="--format --fields" ;;
        *" set") options="--dry-run --strict" ;;
        *" import") options="--format --dry-run --as-exported --by-name --strict" ;;
        *" diff") options="--format --version" ;;
        "versions "*) options="--format" ;;
        "restore "*) options="--dry-run" ;;
    esac
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$options --help" -- "$cur"))
    else
        COMPREPLY=($(compgen -f -- "$cur"))
    fi
}
complete -F _VEX VEX
