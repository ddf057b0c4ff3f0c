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
                *" import") COMPREPLY=($(compgen -W "json csv" -- "$cur")) ;;
                "players export" | "monsters export") COMPREPLY=($(compgen -W "json csv ndjson" -- "$cur")) ;;
                *) COMPREPLY=($(compgen -W "table csv json ndjson" -- "$cur")) ;;
            esac
            return ;;
        --in) COMPREPLY=($(compgen -W "LORDTXT.DAT LORDEXT.DAT" -- "$cur")); return ;;
        --fields | --occurrence | --gift) return ;;
    esac
    if ((cword == at)); then
        COMPREPLY=($(compgen -W "players monsters menus mail check versions restore help --dir --help --version --window --cp437" -- "$cur"))
        return
    fi
    local subs options=""
    case $command in
        players | monsters) subs="list show set export import" ;;
        menus) subs="list export import" ;;
        mail) subs="send" ;;
        help) subs="players monsters menus mail check versions restore" ;;
    esac
    if [[ -n $subs ]] && ((cword == at + 1)); then
        COMPREPLY=($(compgen -W "$subs" -- "$cur"))
        return
    fi
    case "$command $sub" in
        "players list" | "monsters list") options="--format --fields" ;;
        "players show" | "monsters show") options="--format --fields" ;;
        "players set" | "monsters set") options="--dry-run --strict" ;;
        "players export" | "monsters export") options="--format --fields" ;;
        "players import" | "monsters import") options="--format --dry-run --as-exported --by-name --strict" ;;
        "menus list") options="--format" ;;
        "menus export") options="--in --occurrence --ansi --codes" ;;
        "menus import") options="--in --occurrence --ansi --codes --force --dry-run" ;;
        "mail send") options="--gift --all --allow-empty --dry-run" ;;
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
