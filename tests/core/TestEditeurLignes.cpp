// What the draws and game editors share, checked once over both kinds of line.
#include <gtest/gtest.h>

#include <memory>

#include "core/draws/EditeurTirages.hpp"
#include "core/games/EditeurJeux.hpp"

using namespace ryx;

namespace {

// Each editor driven the same way: n lines whose first numbers are 1, 2, ... n; a line typed
// whose first number is `premier`.
struct SurTirages {
  using Editeur = draws::EditeurTirages;
  static void Remplit(Editeur& e, int n) {
    auto table = std::make_unique<Tirages>();
    for (int i = 0; i < n; ++i) {
      TTirage& t = (*table)[static_cast<std::size_t>(i)];
      t.date = 20080101 + i;
      for (int k = 0; k < 7; ++k) t.n[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(i + 1 + 7 * k);
    }
    e.Remplit(*table);
  }
  static bool Valide(Editeur& e, int premier) {
    Editeur::Champs c;
    c.date = 20261216;
    for (int k = 0; k < 7; ++k) c.n[static_cast<std::size_t>(k)] = premier + k;
    return e.Valider(c) == Editeur::Validation::Ecrite;
  }
  static void Ajoute(Editeur& e) {
    Editeur::Champs c;
    e.Ajouter(20261216, c);
  }
  static bool Selectionne(Editeur& e, int r) {
    Editeur::Champs c;
    return e.Selectionne(r, c);
  }
};

struct SurJeux {
  using Editeur = games::EditeurJeux;
  static void Remplit(Editeur& e, int n) {
    auto jeu = std::make_unique<games::TableJeu>();
    for (int i = 0; i < n; ++i) {
      games::TGrilleJeu& g = (*jeu)[static_cast<std::size_t>(i)];
      g.date = 20080101;
      for (int k = 0; k < 6; ++k) g.n[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(i + 1 + 7 * k);
    }
    e.Remplit(*jeu);
  }
  static bool Valide(Editeur& e, int premier) {
    games::Grille g{};
    for (int k = 0; k < 6; ++k) g[static_cast<std::size_t>(k)] = premier + k;
    return e.Valider(g) == Editeur::Validation::Ecrite;
  }
  static void Ajoute(Editeur& e) {
    games::Grille g{};
    e.Ajouter(g);
  }
  static bool Selectionne(Editeur& e, int r) {
    games::Grille g{};
    return e.Selectionne(r, g);
  }
};

template <class Sur>
class UnEditeur : public ::testing::Test {
 protected:
  std::unique_ptr<typename Sur::Editeur> e = std::make_unique<typename Sur::Editeur>();
  int Premier(int r) const { return e->ligne(r).n[0]; }
};

using Editeurs = ::testing::Types<SurTirages, SurJeux>;
TYPED_TEST_SUITE(UnEditeur, Editeurs);

}  // namespace

TYPED_TEST(UnEditeur, TheNavigationStaysWithinTheLines) {
  auto& e = *this->e;
  TypeParam::Remplit(e, 5);
  EXPECT_EQ(e.NombreLignes(), 5);
  EXPECT_TRUE(TypeParam::Selectionne(e, 3));
  EXPECT_EQ(e.Suivant(), 4);
  EXPECT_EQ(e.Precedent(), 2);
  EXPECT_EQ(e.Dernier(), 5);
  EXPECT_EQ(e.Premier(), 1);
  TypeParam::Selectionne(e, 5);
  EXPECT_EQ(e.Suivant(), 5);  // nothing after the last line
  TypeParam::Selectionne(e, 1);
  EXPECT_EQ(e.Precedent(), 1);
  EXPECT_FALSE(TypeParam::Selectionne(e, 9000));  // brought into the list, an empty row
  EXPECT_EQ(e.selection(), TypeParam::Editeur::kLignes - 1);
}

TYPED_TEST(UnEditeur, DeletingMovesTheLinesBelowUp) {
  auto& e = *this->e;
  TypeParam::Remplit(e, 5);
  TypeParam::Selectionne(e, 2);
  e.Supprimer();
  EXPECT_EQ(e.NombreLignes(), 4);
  EXPECT_EQ(this->Premier(2), 3);
  EXPECT_EQ(this->Premier(4), 5);
  EXPECT_FALSE(e.ligne(5).pleine());
  EXPECT_TRUE(e.ligne(5).numero);  // the freed row keeps its number
  TypeParam::Selectionne(e, 7);
  e.Supprimer();  // an empty row: nothing goes
  EXPECT_EQ(e.NombreLignes(), 4);
}

// Adding writes the first empty row; changing writes the selected line; a line validated on an
// empty row far below the list joins its end; a click ends the adding mode. The row written is
// then the selected one, so that validating again corrects that line and never another.
TYPED_TEST(UnEditeur, AValidationWritesItsRow) {
  auto& e = *this->e;
  TypeParam::Remplit(e, 3);
  TypeParam::Selectionne(e, 2);
  TypeParam::Ajoute(e);
  EXPECT_TRUE(e.ModeAjout());
  EXPECT_TRUE(TypeParam::Valide(e, 10));
  EXPECT_FALSE(e.ModeAjout());
  EXPECT_EQ(this->Premier(4), 10);
  EXPECT_EQ(this->Premier(2), 2);
  EXPECT_EQ(e.selection(), 4);
  EXPECT_TRUE(TypeParam::Valide(e, 11));  // a typing error put right
  EXPECT_EQ(this->Premier(4), 11);
  EXPECT_EQ(this->Premier(2), 2);

  TypeParam::Selectionne(e, 2);
  EXPECT_TRUE(TypeParam::Valide(e, 20));
  EXPECT_EQ(this->Premier(2), 20);
  EXPECT_EQ(e.NombreLignes(), 4);

  TypeParam::Selectionne(e, 100);
  EXPECT_TRUE(TypeParam::Valide(e, 30));
  EXPECT_EQ(this->Premier(5), 30);
  EXPECT_EQ(e.selection(), 5);
  EXPECT_FALSE(e.ligne(100).pleine());
  EXPECT_TRUE(e.ligne(5).numero);

  TypeParam::Ajoute(e);
  TypeParam::Selectionne(e, 1);
  EXPECT_FALSE(e.ModeAjout());
}
