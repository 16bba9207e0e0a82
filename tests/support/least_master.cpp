#include "support/least_master.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "data/game_master_check.h"

namespace brisquel {
namespace {

struct LeastTable {
    std::string name;
    std::vector<std::string> lines;  ///< The column names, then the rows; cells are JSON values.
};

std::vector<LeastTable> LeastTables() {
    std::vector<LeastTable> tables = {
        {"parameter", {"\"keyword\", \"number\""}},
        {"stage", {R"("id", "bg_id", "goal_gimmick_id", "npc_id_list")", R"(1, 1, 1, "0")"}},
        {"stage_content", {R"("id", "stage_id", "field_id", "gimmick_id")", "1, 1, 1, 1"}},
        {"hybrid_stage",
         {R"("id", "stage_type", "content_id", "bg_id", "npc_id_list", "goal_reward_list")",
          R"(1, "Normal", 1, 1, "0", "0")"}},
        {"normal_stage_content", {R"("id", "stage_id", "field_id", "gimmick_id")", "1, 1, 1, 1"}},
    };
    for (const std::string name : {"bg", "goal_gimmick", "field", "gimmick", "hybrid_bg"}) {
        tables.push_back({name, {"\"id\"", "1"}});
    }
    for (const NeededNumber& tuning : GameMasterCheck::NeededNumbers()) {
        if (!tuning.isRequired) continue;
        auto table = std::ranges::find(tables, tuning.table, &LeastTable::name);
        if (table == tables.end())
            table = tables.insert(table, {std::string(tuning.table), {"\"keyword\", \"number\""}});
        table->lines.push_back(fmt::format("\"{}\", {}", tuning.name, tuning.least));
    }
    return tables;
}

}  // namespace

std::map<std::string, std::string> LeastGameMasterFiles() {
    std::map<std::string, std::string> files;
    for (const LeastTable& table : LeastTables()) {
        std::string& file = files[table.name + ".csv"];
        for (std::string line : table.lines) {
            std::erase(line, ' ');
            file += line + '\n';
        }
    }
    return files;
}

std::string LeastGameMasterTables() {
    std::vector<std::string> members;
    for (const LeastTable& table : LeastTables()) {
        std::vector<std::string> lines;
        for (const std::string& line : table.lines) lines.push_back("[" + line + "]");
        lines.insert(lines.begin() + 1, "[]");
        members.push_back(fmt::format(R"("{}": [{}])", table.name, fmt::join(lines, ", ")));
    }
    return fmt::format("{}", fmt::join(members, ", "));
}

}  // namespace brisquel
