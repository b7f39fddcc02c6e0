#pragma once

#include <QDate>
#include <cstdint>

namespace ryx::ui {

/// A date held as yyyymmdd, as a QDate (invalid when it is no real date).
inline QDate VersQDate(std::int32_t date) {
  return QDate(date / 10000, (date / 100) % 100, date % 100);
}
/// A QDate as yyyymmdd.
inline std::int32_t DepuisQDate(const QDate& d) {
  return d.year() * 10000 + d.month() * 100 + d.day();
}

}  // namespace ryx::ui
