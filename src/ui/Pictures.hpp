#pragma once

#include <QIcon>
#include <QPixmap>

namespace ryx::ui {

/// The program's own pictures, drawn in code.
enum class Image { NouveauJeu, OuvrirJeu, EnregistrerJeu, ImprimerJeu, ConsulterTirages, GrillesGagnantes, Budget };

QIcon Icone(Image image);
/// The program's picture (a Loto slip with balls), for the splash, the About box and the icon.
QPixmap ImageProgramme(int largeur, int hauteur);
QIcon IconeProgramme();

}  // namespace ryx::ui
