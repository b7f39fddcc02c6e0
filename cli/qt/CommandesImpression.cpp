// Printing into a PDF file: "imprimer tirages", "imprimer budget".
#include <QFile>
#include <QGuiApplication>
#include <cstdio>
#include <memory>
#include <ostream>

#include "Cli.hpp"
#include "core/budget/Imprimer.hpp"
#include "core/draws/Exporter.hpp"
#include "core/draws/ImpTir.hpp"
#include "core/games/ImpJeux.hpp"
#include "core/utilitaires/BlocNotes.hpp"
#include "ui/Impression.hpp"

namespace ryx::cli {
namespace {

/// Printing needs Qt's fonts and painter: a GUI application, without a screen unless one is
/// asked for.
class ApplicationQt {
 public:
  // Does nothing when a Qt application already exists; otherwise it creates one, which app_ then
  // owns.
  ApplicationQt() {
    if (QCoreApplication::instance()) return;
    // A platform already named in the environment is kept; only an unset or empty one becomes
    // offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Standard error carries the tool's own French messages; Qt's notes about its set-up
    // (a missing runtime directory, fonts) would only confuse a script reading it.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& texte) {
      // Only critical and fatal messages reach standard error; debug, info and warning messages
      // are dropped.
      if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(texte));
    });
    // The handler is installed first, so messages from building the application are filtered as
    // well.
    app_ = std::make_unique<QGuiApplication>(argc_, argv_);
  }

 private:
  // QGuiApplication keeps references to argc and argv, so both live in members that outlast app_.
  int argc_ = 1;
  // Eleven characters plus the terminating zero fill the twelve bytes.
  char nom_[12] = "ryxloto-cli";
  char* argv_[2] = {nom_, nullptr};
  // Declared last, so it is destroyed before the argc_ and argv_ it points to.
  std::unique_ptr<QGuiApplication> app_;
};

/// Begins a PDF job named `document` into `pdf`, lets `dessine` draw on it and ends it.
template <typename Dessin>
void ImprimePdf(const std::string& pdf, const QString& document, Dessin dessine) {
  // The application must exist before the job uses fonts, and it stays alive until the job has
  // ended.
  ApplicationQt app;
  const auto travail = ui::ImpressionPdf(QFile::decodeName(pdf.c_str()), document);
  dessine(travail->canvas());
  QString erreur;
  // termine reports a failure only through erreur; an empty text means the PDF was written.
  travail->termine(&erreur);
  if (!erreur.isEmpty()) throw ErreurCommande(std::string(draws::kErreurEcriture) + " : " + erreur.toStdString());
}

int ImprimeTirages(Contexte& ctx, const Arguments& args) {
  std::optional<std::int32_t> du, au;
  std::string pdf;
  // Options may come in any order; a repeated option keeps its last value.
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--du") {
      du = DateArgument(ValeurOption(args, i), "--du");
    } else if (args[i] == "--au") {
      au = DateArgument(ValeurOption(args, i), "--au");
    } else if (args[i] == "--pdf") {
      pdf = ValeurOption(args, i);
    } else {
      throw ErreurUsage("imprimer tirages : argument inconnu : " + args[i]);
    }
  }
  // All three options are required, and no check ties du to au.
  if (!du || !au || pdf.empty()) throw ErreurUsage("imprimer tirages attend --du, --au et --pdf");
  ImprimePdf(pdf, QStringLiteral("Tirages"),
             [&](Canvas& c) { draws::ImpTir(c, ctx.loto.tirages, *du, *au, ctx.loto.formule); });
  return 0;
}

int ImprimeJeu(Contexte& ctx, const Arguments& args) {
  std::string fichier, pdf;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--pdf") {
      pdf = ValeurOption(args, i);
    } else if (fichier.empty() && args[i].rfind("--", 0) != 0) {
      fichier = args[i];
    } else {
      throw ErreurUsage("imprimer jeu : argument inconnu : " + args[i]);
    }
  }
  if (fichier.empty() || pdf.empty()) throw ErreurUsage("imprimer jeu attend un fichier jeu et --pdf");
  // The game is loaded into ctx.loto.Jeu before the job begins, because the drawing reads it from
  // there.
  ChargeJeu(ctx, fichier);
  ImprimePdf(pdf, QStringLiteral("Jeu"), [&](Canvas& c) { games::ImpJeux(c, ctx.loto.Jeu, ctx.loto.formule); });
  return 0;
}

int ImprimeNotes(Contexte& ctx, const Arguments& args) {
  std::string pdf;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--pdf") {
      pdf = ValeurOption(args, i);
    } else {
      throw ErreurUsage("imprimer notes : argument inconnu : " + args[i]);
    }
  }
  if (pdf.empty()) throw ErreurUsage("imprimer notes attend --pdf");
  utilitaires::BlocNotes notes;
  // A notepad that cannot be read stops the command before any PDF is begun.
  if (!notes.Charge(ctx.repertoire)) throw ErreurCommande(notes.erreurLecture);
  ImprimePdf(pdf, QStringLiteral("Bloc-notes"), [&](Canvas& c) { utilitaires::Imprimer(c, notes.texte); });
  return 0;
}

int ImprimeBudget(Contexte& ctx, const Arguments& args) {
  // The order is fixed: the month first, then exactly --pdf and a non-empty file name.
  if (args.size() != 3 || args[1] != "--pdf" || args[2].empty())
    throw ErreurUsage("imprimer budget attend yyyymm --pdf FICHIER");
  const budget::Journal j = JournalDuMois(ctx, args[0]);
  // An empty refusal means the journal can be printed; otherwise its text becomes the command
  // error.
  const std::string refus = budget::Imprimable(j);
  if (!refus.empty()) throw ErreurCommande(refus);
  ImprimePdf(args[2], QStringLiteral("Journal"), [&](Canvas& c) { budget::Imprimer(c, j); });
  return 0;
}

// Pairs the word that follows "imprimer" with the function that prints it.
struct Impression {
  const char* quoi;
  int (*executer)(Contexte&, const Arguments&);
};
constexpr Impression kImpressions[] = {
    {"tirages", ImprimeTirages},
    {"notes", ImprimeNotes},
    {"budget", ImprimeBudget},
    {"jeu", ImprimeJeu},
};

// The first argument chooses the entry, and that entry's function receives the remaining
// arguments. A missing or unknown word is a usage error.
int Imprime(Contexte& ctx, const Arguments& args) {
  for (const Impression& i : kImpressions)
    if (!args.empty() && args[0] == i.quoi) return i.executer(ctx, Arguments(args.begin() + 1, args.end()));
  throw ErreurUsage("imprimer attend ce qu'il faut imprimer : tirages, jeu, budget, notes");
}

const EnregistreCommande imprimer{{"imprimer", kUsageImprimer, Imprime, true}};

}  // namespace
}  // namespace ryx::cli
