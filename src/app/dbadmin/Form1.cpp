#include "app/dbadmin/Form1.h"

#include "app/dbadmin/SchemaProbes.h"
#include "app/dbadmin/SeasonRenewal.h"
#include "core/ProgramState.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace dbadmin {

namespace {

QString typeName(db::FieldType type) {
    switch (type) {
    case db::FieldType::Text:
        return u"Text"_s;
    case db::FieldType::Long:
        return u"Long"_s;
    case db::FieldType::Double:
        return u"Double"_s;
    case db::FieldType::Boolean:
        return u"Boolean"_s;
    case db::FieldType::Integer:
        return u"Integer"_s;
    case db::FieldType::Single:
        return u"Single"_s;
    case db::FieldType::Date:
        return u"Date"_s;
    case db::FieldType::Memo:
        return u"Memo"_s;
    case db::FieldType::Byte:
        return u"Byte"_s;
    case db::FieldType::Currency:
        return u"Currency"_s;
    case db::FieldType::Value:
        break;
    }
    return u"Variant"_s;
}

QLineEdit* textBox(QWidget* parent, const QString& name, const QString& text = {}) {
    auto* box = new QLineEdit(text, parent);
    box->setObjectName(name);
    return box;
}

QLabel* label(QWidget* parent, const QString& name, const QString& text = {}) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

} // namespace

Form1::Form1(ProgramState& state, QWidget* parent) : QDialog(parent), state_(state) {
    setObjectName(QString(Nombre));
    setWindowTitle(u"Actualizacion Bases de Datos"_s);

    list1_ = new QListWidget(this);
    list1_->setObjectName(u"List1"_s);
    list2_ = new QListWidget(this);
    list2_->setObjectName(u"List2"_s);
    list3_ = new QListWidget(this);
    list3_->setObjectName(u"List3"_s);
    text1_ = textBox(this, u"Text1"_s, u"0"_s);
    text2_ = textBox(this, u"Text2"_s);
    text3_ = textBox(this, u"Text3"_s, u"60"_s);
    text4_ = textBox(this, u"Text4"_s);
    command3_ = new QPushButton(u"Empezar"_s, this);
    command3_->setObjectName(u"Command3"_s);
    auto* command2 = new QPushButton(u"Salir"_s, this);
    command2->setObjectName(u"Command2"_s);
    label3_ = label(this, u"Label3"_s);
    progress_ = new QProgressBar(this);
    progress_->setObjectName(u"ProgressBar1"_s);
    progress_->setValue(0);

    auto* layout = new QGridLayout(this);
    layout->addWidget(label(this, u"Label5"_s, u"BD en el ordenador "_s), 0, 0);
    layout->addWidget(list1_, 1, 0);
    layout->addWidget(list2_, 1, 1);
    layout->addWidget(list3_, 1, 2);
    auto* rows = new QHBoxLayout;
    rows->addWidget(label(this, u"Label2"_s, u"Pasando Registros"_s));
    rows->addWidget(text1_);
    rows->addWidget(progress_);
    layout->addLayout(rows, 2, 0, 1, 3);
    auto* calculator = new QHBoxLayout;
    calculator->addWidget(text2_);
    calculator->addWidget(text3_);
    calculator->addWidget(text4_);
    calculator->addWidget(command3_);
    layout->addLayout(calculator, 3, 0, 1, 3);
    layout->addWidget(label3_, 4, 0, 1, 2);
    layout->addWidget(label(this, u"Label1"_s), 5, 0);
    layout->addWidget(command2, 4, 2);

    ui::onClicked(command3_, state_.services.dialogs, [this] { dividir(); });
    ui::onClicked(command2, state_.services.dialogs, [this] { reject(); });
    connect(list2_, &QListWidget::itemDoubleClicked, this,
            [this] { ui::guard(state_.services.dialogs, [this] { MostrarCampos(); }); });

    // The working season's database; nothing more to do without it.
    list1_->addItems(SeasonRenewal(state_).seasonDatabases(state_.AnoTrabajo));
    if (list1_->count() == 0) {
        command3_->setEnabled(false);
        return;
    }
    list1_->setCurrentRow(0);
    // The tables to copy back are the season's own (the championship work
    // database's table names would leave the season's other tables behind).
    try {
        state_.probe.dbCampos =
            db::Database::open(datosPath(state_, list1_->currentItem()->text()));
        for (const QString& table : state_.probe.dbCampos.tableNames()) {
            if (!table.startsWith(u"MS"_s)) {
                list2_->addItem(table);
            }
        }
    } catch (const db::Error& e) {
        state_.services.dialogs->message(e.description(), ui::Buttons::Ok, ui::Icon::Critical);
    }
    if (list2_->count() > 0) {
        list2_->setCurrentRow(0);
    }
    command3_->setEnabled(true);
}

bool Form1::Comprobar_Campo(const QString& Ruta_bd, const QString& La_Tabla,
                            const QString& El_campo) {
    return dbadmin::Comprobar_Campo(state_, Ruta_bd, La_Tabla, El_campo);
}

bool Form1::TableExists(const QString& DatabaseName, const QString& TableName) const {
    QString name = DatabaseName;
    if (!name.endsWith(u".mdb"_s, Qt::CaseInsensitive)) {
        name += u".mdb"_s;
    }
    try {
        return db::Database::open(localPath(state_, state_.RutaPrograma + u"\\Tabla\\"_s + name),
                                  db::Database::Mode::ReadOnly)
            .hasTable(TableName);
    } catch (const db::Error&) {
        return false;
    }
}

void Form1::MostrarCampos() {
    list3_->clear();
    tipom_.clear();
    if (!list1_->currentItem() || !list2_->currentItem()) {
        return;
    }
    try {
        core::ProbeFields& p = state_.probe;
        p.dbCampos = db::Database::open(datosPath(state_, list1_->currentItem()->text()));
        p.tdCampos = p.dbCampos.tableDef(list2_->currentItem()->text().trimmed());
    } catch (const db::Error& e) {
        state_.services.dialogs->message(e.description(), ui::Buttons::Ok, ui::Icon::Critical);
        return;
    }
    for (const db::Field& f : state_.probe.tdCampos.fields()) {
        tipom_ << typeName(f.type);
        list3_->addItem(f.name + u' ' + QString::number(f.size));
    }
}

void Form1::RenovarBaseDatos() {
    command3_->setEnabled(false);
    if (list1_->count() == 0) {
        return;
    }
    QStringList names;
    for (int i = 0; i < list1_->count(); ++i) {
        names << list1_->item(i)->text();
    }
    // Held by this window only: the renewal rebuilds the tables it reads.
    state_.probe.dbCampos.close();
    state_.probe.tdCampos = {};
    const bool done = SeasonRenewal(state_).RenovarBaseDatos(
        names,
        [this](const QString&, qint64 rows) {
            text1_->setText(QString::number(rows));
            progress_->setValue(static_cast<int>(rows));
            repaint();
        },
        [this](const QString& table, qint64 rows) {
            const auto found = list2_->findItems(table, Qt::MatchFixedString);
            if (!found.isEmpty()) {
                list2_->setCurrentItem(found.first());
            }
            progress_->setValue(0);
            progress_->setMaximum(static_cast<int>(rows + 1));
        });
    if (done) {
        label3_->setText(u"Actualizacion Terminada con exito , pulse Salir"_s);
    }
}

void Form1::BuscarCamptos(const QString& path) {
    etabla_ = SeasonRenewal::BuscarCamptos(path);
}

void Form1::dividir() {
    text4_->setText(SeasonRenewal::dividir(text2_->text(), text3_->text()));
}

void Form1::keyPressEvent(QKeyEvent* event) {
    // Enter moves on to the next control, as Tab does.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace dbadmin
