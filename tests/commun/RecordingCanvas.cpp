/*
 * Records each drawing call as an Op that holds the call's coordinates and a snapshot of the
 * current pen, brush, font, text colour and page, so tests can check both what was drawn and in
 * which style. Setters only change that state, and etat() copies it into every Op when it is
 * drawn. newPage records a marker and moves to the next page, so every later Op carries the new
 * page number.
 */
#include "commun/RecordingCanvas.hpp"

namespace ryx {

RecordingCanvas::RecordingCanvas(int largeur, int hauteur, int largeurMm, int hauteurMm)
    : largeur_(largeur), hauteur_(hauteur), largeurMm_(largeurMm), hauteurMm_(hauteurMm) {}

void RecordingCanvas::setPen(int largeur, Couleur c) {
  penWidth_ = largeur;
  pen_ = c;
}
void RecordingCanvas::setBrush(Couleur c) {
  brush_ = c;
  brushed_ = true;
}
void RecordingCanvas::clearBrush() {
  brushed_ = false;
}
void RecordingCanvas::setFont(std::string_view nom, int points, bool gras) {
  font_ = nom;
  points_ = points;
  bold_ = gras;
}
void RecordingCanvas::setTextColor(Couleur c) {
  textColor_ = c;
}

RecordingCanvas::Op RecordingCanvas::etat(Type t) const {
  Op op;
  op.type = t;
  op.penWidth = penWidth_;
  op.pen = pen_;
  op.brush = brush_;
  op.brushed = brushed_;
  op.textColor = textColor_;
  op.font = font_;
  op.points = points_;
  op.bold = bold_;
  op.page = page_;
  return op;
}

void RecordingCanvas::rectangle(int x1, int y1, int x2, int y2) {
  Op op = etat(Type::Rectangle);
  // The comma operator sets all four corners in one statement.
  op.x1 = x1, op.y1 = y1, op.x2 = x2, op.y2 = y2;
  ops_.push_back(op);
}
void RecordingCanvas::fillRect(int x1, int y1, int x2, int y2) {
  Op op = etat(Type::FillRect);
  op.x1 = x1, op.y1 = y1, op.x2 = x2, op.y2 = y2;
  ops_.push_back(op);
}
void RecordingCanvas::line(int x1, int y1, int x2, int y2) {
  Op op = etat(Type::Line);
  op.x1 = x1, op.y1 = y1, op.x2 = x2, op.y2 = y2;
  ops_.push_back(op);
}
void RecordingCanvas::text(int x, int y, std::string_view utf8) {
  Op op = etat(Type::Text);
  op.x1 = x, op.y1 = y;
  op.texte = utf8;
  ops_.push_back(op);
}

int RecordingCanvas::textWidth(std::string_view utf8) {
  int caracteres = 0;
  // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), that is one per code
  // point: "é" takes two bytes but measures 7 units with the default width.
  for (unsigned char c : utf8)
    if ((c & 0xC0) != 0x80) ++caracteres;
  return caracteres * largeurCaractere;
}
int RecordingCanvas::textHeight(std::string_view) {
  return hauteurTexte;
}

void RecordingCanvas::newPage() {
  // The marker carries the page it closes; every Op after it has the next number.
  ops_.push_back(etat(Type::NewPage));
  ++page_;
}

std::vector<RecordingCanvas::Op> RecordingCanvas::ops(Type t) const {
  std::vector<Op> r;
  for (const auto& op : ops_)
    if (op.type == t) r.push_back(op);
  return r;
}

std::vector<RecordingCanvas::Op> RecordingCanvas::texts(int page) const {
  std::vector<Op> r;
  for (const auto& op : ops_)
    if (op.type == Type::Text && (page < 0 || op.page == page)) r.push_back(op);
  return r;
}

const RecordingCanvas::Op* RecordingCanvas::findText(std::string_view texte) const {
  for (const auto& op : ops_)
    if (op.type == Type::Text && op.texte == texte) return &op;
  return nullptr;
}

}  // namespace ryx
