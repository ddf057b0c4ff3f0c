#pragma once
// A change of several files done by its plan (files/ChangePlan.h): the plan
// goes durably into VEX's state folder first, then the steps, in the plan's
// order, then the plan goes. Whatever a kill leaves undone the next start
// of any program finishes forward, so no half of the change outlives it.
#include <functional>
#include <string>
#include <vector>

#include "files/ChangePlan.h"
#include "files/StateFolder.h"

// Carries out the plan: each rename onto a free name, in order, then the
// file replaced (by replace, as the caller's save would; ReplaceFile when
// none). A failure half-way undoes the renames done and leaves the file as
// it was; RunTimeError names what failed. A plan that cannot be written
// refuses the change before any step.
void CarryOutPlan(const StateFolder& state, const ChangePlan& plan,
                  const std::function<void(const std::vector<uint8_t>&)>& replace = {});

// What an interrupted plan's file becomes, given the file as it is now
// (which may hold what the game wrote since the plan was made).
struct PlannedFile {
    enum class Step { Write, Wait, Refuse } step = Step::Write;
    std::vector<uint8_t> bytes;  // Write: what the file becomes
    std::string note;            // Write: what the sysop hears of it, if anything; else why not
};
using PlannedFileOf = std::function<PlannedFile(const ChangePlan& plan, const std::vector<uint8_t>& now)>;

// Finishes each plan in the state folder that no running program holds:
// what is left of its renames, then the file unless it holds the plan's
// bytes already, as fileOf makes it of the file now (by default: the plan's
// bytes while the file is as the plan found it). A plan whose files are not
// the ones it was made for (not of lordFolder, absolute; the file another; a
// mail file not where it expects one), or one fileOf refuses, is set aside
// and nothing of it done; one fileOf says waits is left for a later start,
// as is each without a LORD folder (empty). One line for the sysop per plan.
std::vector<std::string> FinishInterruptedPlans(const StateFolder& state, const std::string& lordFolder,
                                                const PlannedFileOf& fileOf = {});
