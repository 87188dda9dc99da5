/*
 * Builds TvSnmpValue values for tests: each helper sets Type and at most one payload field (Int,
 * Octets, Counter64 or Oid), leaving the rest at their defaults. Of sets only the type. Oct
 * defaults to OctetString, so any other octet type must be passed explicitly.
 */
#pragma once

#include "snmp/TvSnmpValue.h"

#include <cstdint>
#include <string>
#include <vector>

// Varbind values as tests write them.
namespace SnmpValues {

inline TvSnmpValue Num(TvValueType type, std::int64_t n) {
    TvSnmpValue v;
    v.Type = type;
    v.Int = n;
    return v;
}

inline TvSnmpValue Oct(std::string octets, TvValueType type = TvValueType::OctetString) {
    TvSnmpValue v;
    v.Type = type;
    v.Octets = std::move(octets);
    return v;
}

inline TvSnmpValue Of(TvValueType type) {
    TvSnmpValue v;
    v.Type = type;
    return v;
}

inline TvSnmpValue C64(std::uint64_t n) {
    TvSnmpValue v;
    v.Type = TvValueType::Counter64;
    v.Counter64 = n;
    return v;
}

inline TvSnmpValue OidValue(std::vector<std::uint32_t> ids) {
    TvSnmpValue v;
    v.Type = TvValueType::ObjectId;
    v.Oid = std::move(ids);
    return v;
}

} // namespace SnmpValues
