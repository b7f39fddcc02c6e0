// Printing into a PDF file: "imprimer tirages".
#include <QFile>
#include <QGuiApplication>
#include <cstdio>
#include <memory>
#include <ostream>

#include "Cli.hpp"
#include "core/draws/Exporter.hpp"
#include "core/draws/ImpTir.hpp"
#include "core/games/ImpJeux.hpp"
#include "ui/Dates.hpp"
#include "ui/ServicesQt.hpp"

namespace ryx::cli {
namespace {

/// Printing needs Qt's fonts and painter: a GUI application, without a screen unless one is
/// asked for.
class ApplicationQt {
 public:
  ApplicationQt() {
    if (QCoreApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Standard error carries the tool's own French messages; Qt's notes about its set-up
    // (a missing runtime directory, fonts) would only confuse a script reading it.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& texte) {
      if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(texte));
    });
    app_ = std::make_unique<QGuiApplication>(argc_, argv_);
  }

 private:
  int argc_ = 1;
  char nom_[12] = "ryxloto-cli";
  char* argv_[2] = {nom_, nullptr};
  std::unique_ptr<QGuiApplication> app_;
};

std::int32_t DateArgument(const std::string& texte, const std::string& option) {
  const long long date = EntierArgument(texte, option);
  if (date < 19000101 || date > 99991231 || !ui::VersQDate(static_cast<std::int32_t>(date)).isValid())
    throw ErreurUsage(option + " attend une date yyyymmdd : " + texte);
  return static_cast<std::int32_t>(date);
}

/// Begins a PDF job named `document` into `pdf`, lets `dessine` draw on it and ends it.
template <typename Dessin>
void ImprimePdf(const std::string& pdf, const QString& document, Dessin dessine) {
  ApplicationQt app;
  const auto travail = ui::ImpressionPdf(QFile::decodeName(pdf.c_str()), document);
  dessine(travail->canvas());
  QString erreur;
  travail->termine(&erreur);
  if (!erreur.isEmpty()) throw ErreurCommande(std::string(draws::kErreurEcriture) + " : " + pdf);
}

int ImprimeTirages(Contexte& ctx, const Arguments& args) {
  std::optional<std::int32_t> du, au;
  std::string pdf;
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
  if (!du || !au || pdf.empty()) throw ErreurUsage("imprimer tirages attend --du, --au et --pdf");
  ImprimePdf(pdf, QStringLiteral("Tirages"), [&](Canvas& c) { draws::ImpTir(c, ctx.loto.tirages, *du, *au); });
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
  ChargeJeu(ctx, fichier);
  ImprimePdf(pdf, QStringLiteral("Jeu"), [&](Canvas& c) { games::ImpJeux(c, ctx.loto.Jeu); });
  return 0;
}

struct Impression {
  const char* quoi;
  int (*executer)(Contexte&, const Arguments&);
};
constexpr Impression kImpressions[] = {
    {"tirages", ImprimeTirages},
    {"jeu", ImprimeJeu},
};

int Imprime(Contexte& ctx, const Arguments& args) {
  for (const Impression& i : kImpressions)
    if (!args.empty() && args[0] == i.quoi) return i.executer(ctx, Arguments(args.begin() + 1, args.end()));
  throw ErreurUsage("imprimer attend ce qu'il faut imprimer : tirages ou jeu");
}

const EnregistreCommande imprimer{
    {"imprimer", "tirages --du yyyymmdd --au yyyymmdd --pdf FICHIER | jeu FICHIER --pdf FICHIER", Imprime}};

}  // namespace
}  // namespace ryx::cli
