/*
 * Encodes one table of a WorldSource as binary. WriteTable picks the table, and each record's
 * static Layout then writes its fields through a RecordWriter onto an in-memory stream whose bytes
 * are copied out at the end. Land needs more work: ExpandRoutes first turns the authored routes
 * into the full list of lines, which is stored both per land and as a whole.
 */
#include "Data/Authoring/TableWriter.h"

#include "Common/FileStreamEx.h"

namespace Kestrola::Vexo::Data::Authoring {

namespace {

// Returns a copy, because the callers' streams are locals that end with them.
std::vector<uint8_t> Bytes(const Vexo::Common::FileStreamEx& fs)
{
    auto data = fs.GetStream();
    return {data.begin(), data.end()};
}

template <typename T>
std::vector<uint8_t> PlainTable(const std::vector<T>& records)
{
    Vexo::Common::FileStreamEx fs;
    fs.Open();
    RecordWriter io(fs);
    // The count goes ahead of the records, so an empty table still produces output.
    io.Count(records.size());
    for (const T& r : records)
        T::Layout(r, io);
    return Bytes(fs);
}

// The first land of an id, as the game keeps it.
MapPoint MarkOf(const LandSource& land, int32_t id)
{
    for (const auto& l : land.lands)
        if (l.LandID() == id)
            return l.MarkPoint();
    // An id that names no land gives a default point and no report, so the route is written all
    // the same.
    return {};
}

std::vector<uint8_t> LandTable(const LandSource& source)
{
    std::vector<Land::LineInfo> lines = ExpandRoutes(source);
    Vexo::Common::FileStreamEx fs;
    fs.Open();
    RecordWriter io(fs);
    io.Count(source.lands.size());
    // Taken by value, since the line list is set on the land and the source is const.
    for (Land::LandInfo land : source.lands) {
        std::vector<Land::LineInfo> leaving;
        // Lines are matched by where they start. A two-way route from land 1 to land 2 puts the
        // way out in the list of land 1 and the way back in that of land 2.
        for (const auto& line : lines)
            if (line.StartId() == land.LandID())
                leaving.push_back(line);
        land.SetLineList(leaving);
        Land::LandInfo::Layout(land, io);
    }
    io.Records("routes", lines);
    io.Ints("visibleLands", source.visibleLands);
    return Bytes(fs);
}

} // namespace

std::vector<Land::LineInfo> ExpandRoutes(const LandSource& land)
{
    std::vector<Land::LineInfo> lines;
    // Two per route is the upper limit; one-way routes use less.
    lines.reserve(land.routes.size() * 2);
    for (const auto& route : land.routes) {
        lines.push_back(route.line);
        // The way back must directly follow its line, because Routes in the dump looks only at the
        // next line to pair them.
        if (!route.oneWay)
            lines.push_back(route.line.Reversed(route.backLineId, MarkOf(land, route.line.StartId()),
                                                MarkOf(land, route.line.EndId())));
    }
    return lines;
}

std::optional<std::vector<uint8_t>> WriteTable(const WorldSource& w, const std::string& t)
{
    // Guards every dereference below. It also turns unknown names away, so dialogue is the only
    // table left at the last return.
    if (!w.Has(t))
        return std::nullopt;
    if (t == "land")
        return LandTable(*w.land);
    if (t == "boat")
        return PlainTable(*w.boat);
    if (t == "common")
        return PlainTable(*w.common);
    if (t == "cannon")
        return PlainTable(*w.cannon);
    if (t == "product")
        return PlainTable(*w.product);
    if (t == "initial")
        return PlainTable(*w.initial);
    if (t == "regime")
        return PlainTable(*w.regime);
    if (t == "building")
        return PlainTable(*w.building);
    if (t == "fogeffect")
        return PlainTable(*w.fogeffect);
    if (t == "mode")
        return PlainTable(*w.mode);
    if (t == "buff")
        return PlainTable(*w.buff);
    return PlainTable(*w.dialogue);
}

} // namespace Kestrola::Vexo::Data::Authoring
