#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/utilitaires/Calculatrice.hpp"
#include "core/utilitaires/Nombres.hpp"

using namespace ryx::utilitaires;

namespace {

// Presses the keys of `touches` ("7+5==", 's' for "sqr", 'x' for "1/x", 'C'), one display
// (and its message, if any) after each key.
struct Pas {
  std::string affichage, message;
  bool operator==(const Pas&) const = default;
};

std::vector<Pas> Tape(Calculatrice& c, std::string_view touches) {
  std::vector<Pas> pas;
  for (char t : touches) {
    std::string m;
    if (t >= '0' && t <= '9')
      c.Chiffre(t);
    else if (t == ',')
      c.Virgule();
    else if (t == '=')
      m = c.Egal();
    else if (t == 's')
      m = c.Racine();
    else if (t == 'x')
      m = c.Inverse();
    else if (t == 'C')
      c.Raz();
    else
      m = c.Operateur(t);
    pas.push_back({c.Affichage(), m});
  }
  return pas;
}

std::string Fin(std::string_view touches) {
  Calculatrice c;
  c.Raz();
  const auto pas = Tape(c, touches);
  return pas.back().message.empty() ? pas.back().affichage : pas.back().message;
}

}  // namespace

TEST(Calculatrice, RepeatedEqualsAppliesThePendingOperatorAgain) {
  Calculatrice c;
  c.Raz();
  const std::vector<Pas> attendu = {{"7", ""},  {"7", ""},  {"5", ""}, {"12", ""},
                                    {"24", ""}, {"48", ""}, {"4", ""}, {"44", ""}};
  EXPECT_EQ(Tape(c, "7+5==-4="), attendu);
}

TEST(Calculatrice, Sequences) {
  struct Cas {
    const char* touches;
    const char* affiche;
  };
  const Cas cas[] = {
      {"9s+1=", "4"},
      {"1,5+1,5=", "3"},
      {"2+3*", "5"},        // the operator applies the pending one first
      {"2+3*4=", "20"},     // left to right
      {"0,1+0,2=", "0,3"},  // no binary noise
      {"2,05+0=", "2,05"},  // real digits are kept
      {"1,05*0,00001=", "1,05E-5"},
      {"1,1*1,1=", "1,21"},
      {"1/3*3=", "1"},   // the accumulator keeps every digit of 1/3
      {"1/3=*3=", "3"},  // "=" divided 1/3 by itself
      {"10-12=", "-2"},
      {"4x", "0,25"},
      {"2s", "1,4142135623731"},
      {"123456789*123456789=", "1,52415787501905E16"},
      {"1,5,", "1,5,"},  // a second comma is not refused at typing
      {"5=3=", "5"},     // nothing pending: the accumulator stays
      {"12+C3=", "3"},   // "C" forgets the calculation
  };
  for (const Cas& c : cas) EXPECT_EQ(Fin(c.touches), c.affiche) << c.touches;
}

TEST(Calculatrice, EmptyDisplayAndFaults) {
  struct Cas {
    const char* touches;
    const char* message;
    const char* affiche;  // what the display keeps
  };
  const Cas cas[] = {
      {"5/0=", Calculatrice::kDivisionParZero, "0"},
      {"0/0=", Calculatrice::kDivisionParZero, "0"},
      {"0x", Calculatrice::kDivisionParZero, "0"},
      {"9-18=s", Calculatrice::kOperationIncorrecte, "-9"},
      {"1000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "*1000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "==",
       Calculatrice::kDebordement, "1E204"},
      {"1+1,5,=", "'1,5,' n'est pas une valeur flottante correcte", "1,5,"},
      {"1,5,+2=", "", "2"},  // nothing in the accumulator yet: the bad display is just emptied
      {"x", "'' n'est pas une valeur flottante correcte", ""},
      {"1+,,=", "'1,,' n'est pas une valeur flottante correcte", "1,,"},  // a comma extends the shown result
  };
  for (const Cas& c : cas) {
    Calculatrice calc;
    calc.Raz();
    const auto pas = Tape(calc, c.touches);
    EXPECT_EQ(pas.back().message, c.message) << c.touches;
    EXPECT_EQ(pas.back().affichage, c.affiche) << c.touches;
  }
}

TEST(Calculatrice, OperatorOnAnEmptyDisplaySaysNothingAndWaits) {
  Calculatrice c;
  c.Raz();
  const std::vector<Pas> attendu = {{"", ""}, {"", ""}, {"5", ""}, {"5", ""}, {"2", ""}, {"7", ""}};
  // + on nothing: no message, + pending; 5 = only takes 5 in; then 2 = adds.
  EXPECT_EQ(Tape(c, "C+5=2="), attendu);
  EXPECT_EQ(c.OperateurEnAttente(), '+');
  // A failed operator leaves the pending one as it was.
  c.Virgule();
  c.Virgule();
  EXPECT_FALSE(c.Operateur('*').empty());
  EXPECT_EQ(c.OperateurEnAttente(), '+');
}

TEST(Nombres, ReadAndWriteWithTheDecimalComma) {
  struct Lu {
    const char* texte;
    bool lu;
    double valeur;
  };
  const Lu lus[] = {{" 12,5 ", true, 12.5}, {",5", true, 0.5},    {"5,", true, 5},   {"-3", true, -3},
                    {"1,5E3", true, 1500},  {"1e-2", true, 0.01}, {"", false, 0},    {",", false, 0},
                    {"1.5", false, 0},      {"1,5,", false, 0},   {"inf", false, 0}, {"1E", false, 0},
                    {"1E999", false, 0},    {"1 2", false, 0},    {"+7", true, 7}};
  for (const Lu& l : lus) {
    const auto v = LitNombre(l.texte);
    EXPECT_EQ(v.has_value(), l.lu) << l.texte;
    if (v && l.lu) {
      EXPECT_DOUBLE_EQ(*v, l.valeur) << l.texte;
    }
  }
  struct Ecrit {
    double valeur;
    const char* texte;
  };
  const Ecrit ecrits[] = {{0, "0"},
                          {0.0001, "0,0001"},
                          {0.00001, "1E-5"},
                          {0.000001, "1E-6"},
                          {15.2, "15,2"},
                          {-2.5, "-2,5"},
                          {1e14, "100000000000000"},
                          {1e15, "1E15"},
                          {123456789012345.0, "123456789012345"},
                          {1.0 / 3, "0,333333333333333"},
                          {2.0 / 3 * 1e20, "6,66666666666667E19"}};
  for (const Ecrit& e : ecrits) EXPECT_EQ(FormatGeneral(e.valeur), e.texte) << e.valeur;
}
