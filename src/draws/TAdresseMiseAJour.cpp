#include "draws/TAdresseMiseAJour.hpp"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/draws/MiseAJour.hpp"
#include "ui/NomJeu.hpp"
#include "ui/Services.hpp"

namespace ryx::draws {

namespace {
QString Defaut(Formule f) {
  const std::string_view a = ReglesDe(f).archive;
  return QString::fromUtf8(a.data(), static_cast<qsizetype>(a.size()));
}
}  // namespace

TAdresseMiseAJour::TAdresseMiseAJour(QWidget* parent)
    : DialogueOk(parent, QStringLiteral("Adresse de mise à jour"), 560, 168) {
  titre_ = new QLabel(this);
  titre_->setGeometry(16, 14, 528, 20);
  champ_ = new QLineEdit(this);
  champ_->setObjectName(QStringLiteral("adresse"));
  champ_->setGeometry(16, 38, 528, 24);
  titre_->setBuddy(champ_);
  parDefaut_ = new QLabel(this);
  parDefaut_->setObjectName(QStringLiteral("adresseParDefaut"));
  parDefaut_->setGeometry(16, 68, 528, 36);
  parDefaut_->setWordWrap(true);
  parDefaut_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  boutonDefaut_ = new QPushButton(QStringLiteral("Adresse par &défaut"), this);
  boutonDefaut_->setGeometry(16, 124, 160, 25);
  boutonDefaut_->setAutoDefault(false);
  connect(boutonDefaut_, &QPushButton::clicked, this, [this] { champ_->setText(Defaut(formule_)); });
  PlaceBoutons({388, 124}, {469, 124});
  setTabOrder(champ_, boutonDefaut_);
  setTabOrder(boutonDefaut_, boutonOk());
  setTabOrder(boutonOk(), boutonAnnuler());
}

void TAdresseMiseAJour::Init(const std::filesystem::path& dossier, Formule f) {
  dossier_ = dossier;
  formule_ = f;
  titre_->setText(QStringLiteral("&Adresse de l'archive des tirages %1 :").arg(ui::DuJeu(f)));
  champ_->setText(QString::fromStdString(AdresseMiseAJour(dossier, f)));
  parDefaut_->setText(QStringLiteral("Par défaut : %1").arg(Defaut(f)));
  champ_->setFocus();
}

bool TAdresseMiseAJour::PeutValider() {
  const QString adresse = champ_->text().trimmed();
  if (!adresse.isEmpty() && !adresse.startsWith(QStringLiteral("http://"), Qt::CaseInsensitive) &&
      !adresse.startsWith(QStringLiteral("https://"), Qt::CaseInsensitive)) {
    ui::Services::messages().information(this, QStringLiteral("L'adresse commence par http:// ou https://."));
    champ_->setFocus();
    return false;
  }
  // The default is kept as none: it follows the program's when that changes.
  const std::string ecrite = adresse == Defaut(formule_) ? std::string() : adresse.toStdString();
  if (const Resultat r = EcritAdresseMiseAJour(dossier_, formule_, ecrite); !r) {
    ui::Services::messages().information(this, QString::fromStdString(r.raison()));
    return false;
  }
  return true;
}

}  // namespace ryx::draws
