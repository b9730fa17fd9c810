/*
 * Builds a map row by reading its named columns from the table row; Levels stays empty until
 * ModLevel links the levels.
 */
#include "client/data/map_data.h"

namespace GameClient {

MapData::MapData(const TableRows& row)
    : ID(row.Int("ID")),
      Name(row.String("Name")),
      SurviveName(row.String("SurviveName")),
      SurviveDes(row.String("SurviveDes")),
      Description(row.String("Description")),
      Chapter(row.String("Chapter")),
      BGMusic(row.String("BGMusic")),
      UnLockLevel(row.Int("UnLockLevel")) {}

}  // namespace GameClient
