#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace velmora::generator {

/// What one level should be like. The recipe file explains each value.
struct Recipe {
  std::string name;
  std::string figure;
  int trays = 0;
  int layers = 0;
  int colors = 0;
  float winRate = 1;

  int mystery = 0;
  int duo = 0;
  int ice = 0;
  int glue = 0;
  int rope = 0;
  int lock = 0;
  int express = 0;
  int stock = 0;
  int fixed = 0;
  int bonus = 0;
  int tutorial = 0;
  int intro = 0;
  int variant = 0;

  bool IsHard() const { return name.starts_with('H'); }
};

std::vector<Recipe> ReadRecipes(const std::filesystem::path& file);

}  // namespace velmora::generator
