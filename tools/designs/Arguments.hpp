// What a command of the tool receives: the words after its name, in order, and its options
// (`--name value`, or `--name` alone for a switch), already checked against the command's table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ryx::designs {

class Arguments {
 public:
  Arguments(std::vector<std::string> mots, std::map<std::string, std::string> options)
      : mots_(std::move(mots)), options_(std::move(options)) {}

  std::size_t Nombre() const { return mots_.size(); }
  const std::string& Texte(std::size_t i) const { return mots_.at(i); }
  int Entier(std::size_t i) const { return std::stoi(mots_.at(i)); }
  int Entier(std::size_t i, int defaut) const { return i < mots_.size() ? Entier(i) : defaut; }
  long long Grand(std::size_t i) const { return std::stoll(mots_.at(i)); }
  double Reel(std::size_t i) const { return std::stod(mots_.at(i)); }
  // A seed: 1 when not given.
  std::uint32_t Graine(std::size_t i) const {
    return i < mots_.size() ? static_cast<std::uint32_t>(std::stoul(mots_[i])) : 1;
  }

  bool Present(const std::string& nom) const { return options_.count(nom) > 0; }
  std::optional<std::string> Valeur(const std::string& nom) const {
    const auto it = options_.find(nom);
    return it == options_.end() ? std::nullopt : std::optional{it->second};
  }
  double ReelOption(const std::string& nom, double defaut) const {
    const auto v = Valeur(nom);
    return v ? std::stod(*v) : defaut;
  }
  int EntierOption(const std::string& nom, int defaut) const {
    const auto v = Valeur(nom);
    return v ? std::stoi(*v) : defaut;
  }

 private:
  std::vector<std::string> mots_;
  std::map<std::string, std::string> options_;
};

}  // namespace ryx::designs
