#pragma once

#include <QDate>
#include <cstdint>

namespace ryx::ui {

/// A QDate as yyyymmdd.
inline std::int32_t DepuisQDate(const QDate& d) {
  return d.year() * 10000 + d.month() * 100 + d.day();
}

}  // namespace ryx::ui
