#pragma once

#include <string>
#include <vector>

#include "TableTirages.hpp"
#include "commun/RecordingCanvas.hpp"

// `tirages` draws where number x comes out only in the listed slots (the others are kAutres).
inline TableTirages SortiesAux(int tirages, int x, const std::vector<int>& slots) {
  TableTirages t;
  for (int i = 0; i < tirages; ++i) {
    bool sorti = false;
    for (int s : slots) sorti |= (s == i);
    t.Ajoute(sorti ? TableTirages::Numeros{x, 43, 44, 45, 46, 47, 48} : kAutres);
  }
  return t;
}

// Text drawn at (x, y), or "" when there is none.
inline std::string TexteA(const ryx::RecordingCanvas& c, int x, int y) {
  for (const auto& op : c.texts())
    if (op.x1 == x && op.y1 == y) return op.texte;
  return "";
}

// The bars of a graph: blue rectangles.
inline std::vector<ryx::RecordingCanvas::Op> Barres(const ryx::RecordingCanvas& c) {
  std::vector<ryx::RecordingCanvas::Op> r;
  for (const auto& op : c.ops(ryx::RecordingCanvas::Type::Rectangle))
    if (op.brushed && op.brush == ryx::couleurs::Bleu) r.push_back(op);
  return r;
}
