// libFuzzer target: the project data file reader must never crash, hang or
// allocate without bound, and whatever it reads must write and read back.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "data/clsWELKORData.h"
#include "data/modMain.h"

namespace {

modMain::State& App()
{
    static modMain::State* app = [] {
        auto* s = new modMain::State();
        List1<RingRecord> rings;
        for (const char* mark : {"150J", "200A", "300B"}) {
            RingRecord r;
            r.Mark = mark;
            rings.Add(r);
        }
        s->gobjWelkor.SetAllData(rings.Count(), rings);
        modMain::Install(s);
        return s;
    }();
    return *app;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    App();
    clsWELKORData store;
    store.prpExamineSys(true);
    int32_t closing = 0, version = 0, db = 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (store.ReadDataBytes(closing, bytes, version, db) != 0) return 0;

    const std::string again = store.MakeDataBytes(db);
    clsWELKORData copy;
    copy.prpExamineSys(true);
    // Our own output is never damaged. It may name a ring the catalogue lacks:
    // files before 1200 are not tested against the catalogue when read.
    const int32_t result = copy.ReadDataBytes(closing, again, version, db);
    if (result == -1) std::abort();
    if (result == 0 && (copy.GetFloorCount() != store.GetFloorCount() ||
                        copy.GetGirderCount() != store.GetGirderCount() ||
                        copy.GetSleeveCount() != store.GetSleeveCount()))
        std::abort();
    return 0;
}
