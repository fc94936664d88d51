/*
 * Shows the races of one kind, filtered by province, in a dialog with three radio buttons, a combo
 * and a list. The constructor builds the widgets and fills the combo from the zones; pressing
 * Command1 then puts the title in Label2 and refills the list. Titles, province texts and row
 * contents come from the PlanVuelo functions, and the dialog only passes on the choice. The
 * combo's whole text serves as the filter, which ties its format to filasPlan.
 */
#include "listings/races/Lisconc.h"

#include "core/ProgramState.h"
#include "listings/races/PlanVuelo.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Widgets.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace listados {

Lisconc::Lisconc(ProgramState& state, QWidget* parent) : QDialog(parent), s(state) {
    setObjectName(QString(Nombre));
    setWindowTitle(u"Listado de Concursos"_s);
    construir();
    setGeometry(ui::twipsToPixels(100), ui::twipsToPixels(100), ui::twipsToPixels(11700),
                ui::twipsToPixels(7000));
    Combo1->addItem(u"- Todas"_s);
    // Zones that cannot be read leave "- Todas" alone; the guard of the
    // window's opening tells the error once.
    if (s.dbComuzona.isOpen()) {
        const QStringList provincias = provinciasPlan(s.dbComuzona);
        // Index 0 is skipped because provinciasPlan puts "- Todas" first and the combo already has
        // it; with two zones the result has three entries and the loop adds entries 1 and 2.
        for (qsizetype i = 1; i < provincias.size(); ++i) {
            Combo1->addItem(provincias[i]);
        }
    }
    Combo1->setCurrentIndex(0);
    // QComboBox emits activated only when the user picks an entry, so the handler connected in
    // construir does not run here and the label needs its first text by hand.
    Label2->setText(u"Provincias : "_s + Combo1->currentText());
}

void Lisconc::construir() {
    auto* v = new QVBoxLayout(this);
    auto* arriba = new QHBoxLayout;
    auto* frame2 = ui::groupBox(this, u"Tipo de Plan de Vuelo"_s, u"Frame2"_s);
    auto* h2 = new QHBoxLayout(frame2);
    Option1 = ui::radioButton(frame2, u"Nacional"_s, u"Option1"_s);
    Option2 = ui::radioButton(frame2, u"Regional"_s, u"Option2"_s);
    Option3 = ui::radioButton(frame2, u"Social"_s, u"Option3"_s);
    Option1->setChecked(true);
    for (QRadioButton* o : {Option1, Option2, Option3}) {
        h2->addWidget(o);
    }
    arriba->addWidget(frame2);
    auto* frame1 = ui::groupBox(this, QString(), u"Frame1"_s);
    auto* h1 = new QHBoxLayout(frame1);
    QLabel* l1 = ui::label(frame1, u"&Provincia"_s, u"Label1"_s);
    Combo1 = ui::comboBox(frame1, u"Combo1"_s, true);
    Combo1->setMinimumWidth(ui::twipsToPixels(3000));
    l1->setBuddy(Combo1);
    h1->addWidget(l1);
    h1->addWidget(Combo1, 1);
    arriba->addWidget(frame1, 1);
    v->addLayout(arriba);

    Label2 = ui::label(this, QString(), u"Label2"_s);
    v->addWidget(Label2);
    ListView1 = new ui::ListView(this);
    ListView1->setObjectName(u"ListView1"_s);
    ListView1->setColumns({{u"  Codigo"_s, 900},
                           {u"Nombre"_s, 2200},
                           {u"Provincia"_s, 1500},
                           {u"Fecha       "_s, 1200},
                           {u"Ordenada ( Y )  "_s, 1500, Qt::AlignRight},
                           {u"Abcisa ( X )    "_s, 1500, Qt::AlignRight},
                           {u"Huso"_s, 600},
                           {u"Observ"_s, 1800}});
    v->addWidget(ListView1, 1);

    auto* abajo = new QHBoxLayout;
    Command1 = ui::button(this, u"&Aceptar"_s, u"Command1"_s);
    Command2 = ui::button(this, u"&Imprimir"_s, u"Command2"_s);
    // A printed flight plan is not made: the button stands, disabled.
    Command2->setEnabled(false);
    Command3 = ui::button(this, u"&Salir"_s, u"Command3"_s);
    abajo->addStretch(1);
    for (QPushButton* b : {Command1, Command2, Command3}) {
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in the combo
        // could then press one of them.
        b->setAutoDefault(false);
        abajo->addWidget(b);
    }
    v->addLayout(abajo);

    ui::FormBehaviour::install(this);
    connect(Combo1, &QComboBox::activated, this,
            [this] { Label2->setText(u"Provincia  "_s + Combo1->currentText()); });
    ui::onClicked(Command1, s.services.dialogs, [this] { Command1_Click(); });
    ui::onClicked(Command3, s.services.dialogs, [this] { reject(); });
}

// The three buttons share frame2, which makes them exclusive, and Option1 starts checked; so when
// neither of the first two is checked, it is Option3.
TipoPlan Lisconc::tipoElegido() const {
    return Option1->isChecked()   ? TipoPlan::Nacional
           : Option2->isChecked() ? TipoPlan::Regional
                                  : TipoPlan::Social;
}

void Lisconc::Command1_Click() {
    // eof is tested before the text is read, so a closed or empty configuration counts as not
    // Kordia, and the click leaves title and list as they were.
    const bool kordia =
        s.rsConfig.isOpen() && !s.rsConfig.eof() && s.rsConfig.text(u"comunidad"_s) == u"Kordia"_s;
    if (!kordia) {
        return;
    }
    Label2->setText(tituloPlan(tipoElegido(), Combo1->currentText()));
    ListarConcursos();
}

void Lisconc::ListarConcursos() {
    // The rows are read before the list is cleared, so a query that throws leaves the former rows
    // in place.
    const std::vector<FilaPlan> filas = filasPlan(s.dbPal, tipoElegido(), Combo1->currentText());
    // A kind without races shows none under its title.
    ListView1->clearRows();
    for (const FilaPlan& f : filas) {
        ListView1->addRow(f.clave, f.columnas);
    }
}

} // namespace listados
