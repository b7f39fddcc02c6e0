#pragma once

#include <QIcon>
#include <QPixmap>

namespace ryx::ui {

/// The program's own pictures, drawn in code: the main window's buttons, each accessory's
/// window icon, the arrows of the calendar's month buttons and the notepad's printer.
enum class Image {
  NouveauJeu,
  OuvrirJeu,
  EnregistrerJeu,
  ImprimerJeu,
  ConsulterTirages,
  GrillesGagnantes,
  Budget,
  Calendrier,
  Calculatrice,
  Horloge,
  Euro,
  BlocNotes,
  MoisPrecedent,
  MoisSuivant,
  ImprimerNotes,
  MettreAJourTirages,
};

QIcon Icone(Image image);
/// The program's picture (a Loto slip with balls), for the splash, the About box and the icon.
QPixmap ImageProgramme(int largeur, int hauteur);
QIcon IconeProgramme();
/// The program's picture centred on a transparent square of `taille` pixels: one size of its icon.
QPixmap IconeCarree(int taille);

}  // namespace ryx::ui
