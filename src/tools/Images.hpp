#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>

class QWidget;

namespace ryx::tools {

/// The pictures of the accessories, drawn in code: each window's icon, the arrows of the
/// calendar's month buttons and the notepad's printer.
enum class ImageOutil { Calendrier, Calculatrice, Horloge, Euro, BlocNotes, MoisPrecedent, MoisSuivant, Imprimer };
QIcon IconeOutil(ImageOutil image);

/// The font of a window or a control, at a height in pixels.
QFont Police(const QWidget* w, int pixels, bool gras = false, const QString& famille = {});
/// A plain background colour for a widget.
void Fond(QWidget* w, const QColor& couleur, const QColor& texte = QColor());

}  // namespace ryx::tools
