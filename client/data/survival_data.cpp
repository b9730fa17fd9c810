/*
 * Fills a survival stage from its row, taking the plain columns as they are and parsing the layout
 * and drop texts into objects. The run record MySurvivalInfo is not set here.
 */
#include "client/data/survival_data.h"

#include "client/data/level_data.h"

namespace GameClient {

SurvivalData::SurvivalData(const TableRows& row) {
    ID = row.Int("ID");
    Description = row.String("Description");
    Scene = row.String("Scene");
    const std::string layoutText = row.String("Data");
    DifficultRate = row.Int("DifficultRate");
    Resetlevel = row.Int("Resetlevel");
    WaveCount = row.Int("WaveCount");
    const std::string dropText = row.String("DropItems");
    // ID must be read before this, since both cell readers receive it.
    Level = ReadLayoutCell(layoutText, ID);
    DropItems = ReadDropCell(dropText, "[Client] Level", ID);
}

}  // namespace GameClient
