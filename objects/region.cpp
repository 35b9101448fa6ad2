#include "objects/region.h"

#include "program/file_helpers.h"
#include "util/content_errors.h"
#include "util/numbers.h"
#include "util/text.h"

namespace pimbrook {

// Reads five-line region records: a name, then X1, Y1, X2 and Y2. A missing or empty file, or a
// first name of "nothing", gives an empty list. A coordinate that is not a number is reported and
// stored as 0.
RegionList ReadRegionFile(const std::string& relativePath) {
  RegionList regions;
  auto stream = OpenGameFile(AppFilePath(relativePath), TextStream::ForReading, false);
  if (!stream || stream->AtEndOfStream()) return regions;
  std::string name = stream->ReadLine();
  if (EqualsNoCase(name, "nothing")) return regions;
  for (;;) {
    Region region;
    region.Name = name;
    std::int16_t* fields[] = {&region.X1, &region.Y1, &region.X2, &region.Y2};
    for (std::int16_t* field : fields) {
      // A record cut short is reported and dropped, and the regions completed before it are
      // returned.
      if (stream->AtEndOfStream()) {
        ReportContentError(relativePath, stream->LineNumber(), "region \"" + name + "\" cut short");
        return regions;
      }
      const std::string line = stream->ReadLine();
      const auto value = ReadInt16(line);
      if (!value)
        ReportContentError(relativePath, stream->LineNumber(),
                           "region coordinate is not a number: \"" + line + "\"");
      *field = value.value_or(0);
    }
    regions.push_back(std::move(region));
    // Reading ends only at the end of the file after a complete record.
    if (stream->AtEndOfStream()) break;
    name = stream->ReadLine();
  }
  return regions;
}

}  // namespace pimbrook
