#pragma once
// What the user can do about a failed opening: the remedy of its judgement
// text and the further rows the list of failed checks shows under it.
#include <cstdint>
#include <string>
#include <vector>

#include "common/List1.h"

namespace NGRemedy {

struct Row {
    std::string judgement;
    std::string remedy;
};

// The remedy of a judgement text; empty for a text it has none for.
std::string RemedyOf(const std::string& judgement);

// The rows under the opening's own row. ringType: the opening's ring type,
// or that of the tentative candidate when it has none; types and codes2:
// every candidate's ring type and second code (items 1 to n); arrangement:
// the opening's arrangement fault among its beam's openings, empty when in
// order.
std::vector<Row> FurtherRows(const std::string& judgement, int32_t ringType, const List1<uint8_t>& types,
                             const List1<uint8_t>& codes2, const std::string& arrangement);

} // namespace NGRemedy
