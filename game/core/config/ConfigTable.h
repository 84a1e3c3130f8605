#pragma once

#include <fmt/format.h>

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/core/config/ConfigManager.h"
#include "game/core/config/TemplateCsv.h"

namespace jv {

// The rows of a table by key. Iterating gives a `const Row*` for each, in the order of the table's text.
template <class Row>
class RowDictionary {
 public:
  const Row* Find(const std::string& key) const {
    const auto found = mByKey.find(key);
    return found == mByKey.end() ? nullptr : found->second;
  }

  std::size_t size() const { return mOrdered.size(); }
  auto begin() const { return mOrdered.begin(); }
  auto end() const { return mOrdered.end(); }

  void Add(Row row) {
    if (Find(row.key)) throw std::runtime_error("an earlier row has this key; give every row its own");
    const Row& stored = mStorage.emplace_back(std::move(row));
    mByKey.emplace(stored.key, &stored);
    mOrdered.push_back(&stored);
  }

  // The rows themselves stay, because callers may still hold them.
  void Clear() {
    mByKey.clear();
    mOrdered.clear();
  }

 private:
  std::deque<Row> mStorage;
  std::unordered_map<std::string, const Row*> mByKey;
  std::vector<const Row*> mOrdered;
};

// Hands every row of `text` to `readRow`. Stops at the first that throws, with an error naming table and row.
void ParseTable(std::string_view table, std::string_view text,
                const std::function<void(TemplateCsv&)>& readRow);

// The base of a row class, which gives it the static lookups of its table. `Row` provides the table's name in
// `kTable`, and `void Read(TemplateCsv&)` for the columns after the key.
//
// The first lookup parses the table, and throws at a bad row; the rows before that one stay. Rows live as
// long as the process, so their pointers may be kept.
template <class Row>
class ConfigTable {
 public:
  std::string key;

  // The row whose key is the keys joined with ":", or null.
  template <class First, class... Rest>
  static const Row* Tem(const First& first, const Rest&... rest) {
    return Dic().Find((fmt::to_string(first) + ... + (":" + fmt::to_string(rest))));
  }

  // Like Tem, for a row that the game cannot do without: a missing one throws an error that names it.
  template <class Key>
  static const Row& Require(const Key& rowKey) {
    if (const Row* row = Tem(rowKey)) return *row;
    throw std::runtime_error(fmt::format("The table {} has no row \"{}\"; add it", Row::kTable, rowKey));
  }

  // The rows whose key is the joined keys, or begins with them and a ":". Every row when no key is given.
  template <class... Keys>
  static std::vector<const Row*> Lis(const Keys&... keys) {
    const std::string prefix = (std::string() + ... + (fmt::to_string(keys) + ":"));
    std::vector<const Row*> rows;
    // Room for all at once, rather than growing step by step as they are found.
    rows.reserve(Dic().size());
    for (const Row* row : Dic()) {
      if ((row->key + ":").starts_with(prefix)) rows.push_back(row);
    }
    return rows;
  }

  static const RowDictionary<Row>& Dic() {
    Serialize();
    return msData;
  }

  // Replaces the table's text, which the next lookup parses. ConfigManager::Initialize sets every table's
  // text when it first runs, so a replacement comes after that.
  static void SetSerializeCsv(std::string text) {
    sCSV = std::move(text);
    sInitialized = false;
  }

  static void Serialize() {
    if (sInitialized) return;
    sInitialized = true;
    // Loading clears the flag again, so the table that is looked up first is parsed once more later.
    ConfigManager::Initialize();
    msData.Clear();
    ParseTable(Row::kTable, sCSV, [](TemplateCsv& fields) {
      Row row;
      row.key = fields.Text();
      row.Read(fields);
      msData.Add(std::move(row));
    });
  }

 private:
  static RowDictionary<Row> msData;
  inline static std::string sCSV;
  inline static bool sInitialized = false;
};

template <class Row>
RowDictionary<Row> ConfigTable<Row>::msData;

}  // namespace jv
