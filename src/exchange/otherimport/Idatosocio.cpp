/*
 * Looks up a club by its typed code, lists the rows of a federation workbook that carry the club's
 * federative code, and stores the listed rows. Leaving Text1 fills Text4, LeerLicenciasExcel needs
 * Text4 to choose the rows, and GrabarLicencias takes them back from ListView1, so the steps
 * depend on one another in that order. Clubs are looked up in s.dbPal, while the store is given
 * both that database and dbLicFed.
 */
#include "exchange/otherimport/Idatosocio.h"

#include "core/ProgramState.h"
#include "exchange/otherimport/LicenciasFederacion.h"
#include "exchange/otherimport/Valores.h"
#include "platform/sheet/Workbook.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/StatusText.h"
#include "platform/ui/Widgets.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace otherimport {

// The licence database is opened before any widget is made, so when that fails the error leaves
// the constructor and no window appears. The event filters are installed last, once Text1 and
// List1 exist.
Idatosocio::Idatosocio(ProgramState& state, QWidget* parent) : QDialog(parent), s(state) {
    setObjectName(Nombre);
    setWindowTitle(u"Importar Licencias"_s);
    // The load: the licence import database of the data folder.
    dbLicFed = db::Database::open(s.RutaPrograma + u"/Datos/LicFed.mdb"_s);

    auto* raiz = new QVBoxLayout(this);
    auto* arriba = new QHBoxLayout;
    raiz->addLayout(arriba);
    QGroupBox* Frame2 = ui::groupBox(this, u"club"_s, u"Frame2"_s);
    {
        auto* g = new QGridLayout(Frame2);
        Text1 = ui::lineEdit(Frame2, u"Text1"_s, 4);
        // Room for six zeros plus 14 pixels of edge: with a zero 8 pixels wide, 6 * 8 + 14 = 62
        // pixels.
        Text1->setFixedWidth(Text1->fontMetrics().horizontalAdvance(u'0') * 6 + 14);
        Text2 = ui::shownBox(Frame2, u"Text2"_s);
        Text2->setMinimumWidth(ui::twipsToPixels(4500));
        Text4 = ui::shownBox(Frame2, u"Text4"_s);
        Text4->setFixedWidth(Text4->fontMetrics().horizontalAdvance(u'0') * 6 + 14);
        QLabel* codigo = ui::label(Frame2, u"C\u00f3digo"_s);
        codigo->setBuddy(Text1);
        g->addWidget(codigo, 0, 0);
        g->addWidget(ui::label(Frame2, u"Nombre"_s), 0, 1);
        g->addWidget(ui::label(Frame2, u"Cod Fed"_s), 0, 2);
        g->addWidget(Text1, 1, 0);
        g->addWidget(Text2, 1, 1);
        g->addWidget(Text4, 1, 2);
    }
    arriba->addWidget(Frame2, 1);
    QGroupBox* Frame1 = ui::groupBox(this, u"Hoja de la Federaci\u00f3n"_s, u"Frame1"_s);
    {
        auto* v = new QVBoxLayout(Frame1);
        Command4 = ui::button(Frame1, u"Buscar Hoja Fed"_s, u"Command4"_s);
        List1 = new QListWidget(Frame1);
        List1->setObjectName(u"List1"_s);
        List1->setFixedHeight(List1->fontMetrics().height() * 2 + 8);
        List1->setMinimumWidth(ui::twipsToPixels(3500));
        v->addWidget(Command4);
        v->addWidget(List1);
    }
    arriba->addWidget(Frame1);

    ListView1 = new ui::ListView(this);
    ListView1->setObjectName(u"ListView1"_s);
    ListView1->setColumns({{u"N\u00ba"_s, 500, Qt::AlignLeft},
                           {u"LReg"_s, 1200, Qt::AlignRight},
                           {u"Club"_s, 800, Qt::AlignHCenter},
                           {u"NClub"_s, 3500, Qt::AlignLeft},
                           {u"Socio"_s, 4500, Qt::AlignLeft},
                           {u"sexo"_s, 900, Qt::AlignLeft},
                           {u"FNac"_s, 1300, Qt::AlignHCenter}});
    raiz->addWidget(ListView1, 1);

    auto* pie = new QHBoxLayout;
    raiz->addLayout(pie);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(u"ProgressBar1"_s);
    pie->addWidget(ProgressBar1, 1);
    ui::keepRoom(ProgressBar1);
    ProgressBar1->hide();
    pie->addStretch(1);
    Command1 = ui::button(this, u"Aceptar"_s, u"Command1"_s);
    Command3 = ui::button(this, u"&Grabar"_s, u"Command3"_s);
    Command2 = ui::button(this, u"&Salir"_s, u"Command2"_s);
    pie->addWidget(Command1);
    pie->addWidget(Command3);
    pie->addWidget(Command2);

    ui::Dialogs* d = s.services.dialogs;
    // Keeps Enter from pressing a button, which Qt dialogs otherwise allow; it has to follow the
    // creation of the last button.
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);
    ui::onClicked(Command4, d, [this] { Command4_Click(); });
    ui::onClicked(Command3, d, [this] { GrabarLicencias(); });
    ui::onClicked(Command2, d, [this] { salirAImportar(s, this); });
    // A single click is enough to read the file. The slot is wrapped in ui::guard because an
    // exception must not escape through Qt's signal delivery.
    connect(List1, &QListWidget::itemClicked, this,
            [this, d] { ui::guard(d, [this] { List1_Click(); }); });

    const QList<QWidget*> orden{Text1,     Text2,    Text4,    Command4, List1,
                                ListView1, Command1, Command3, Command2};
    for (qsizetype i = 1; i < orden.size(); ++i)
        setTabOrder(orden[i - 1], orden[i]);
    ui::FormBehaviour::install(this);
    ui::FormBehaviour::keepEnter(List1);
    // Qt runs the filter installed last on an object first, so this dialog sees the events of
    // Text1 and List1 ahead of any filter already placed on them.
    Text1->installEventFilter(this);
    List1->installEventFilter(this);
    resize(ui::twipsToPixels(14000), ui::twipsToPixels(9000));
}

// Turns focus changes of Text1 and Enter on List1 into the handlers below. Focus events always go
// on to the base class, as the box still needs them; only the Enter key is swallowed.
bool Idatosocio::eventFilter(QObject* o, QEvent* e) {
    // Text1_GotFocus empties the typed code, so a focus event let through wrongly would lose it;
    // hence the ui::isOwnFocusChange test.
    if (o == Text1 && e->type() == QEvent::FocusIn && ui::isOwnFocusChange(e)) {
        Text1_GotFocus();
    } else if (o == Text1 && e->type() == QEvent::FocusOut && ui::isOwnFocusChange(e)) {
        ui::guardEvent(s.services.dialogs, e, [this] { return Text1_LostFocus(); });
    } else if (o == List1 && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        // Enter on the entry reads it, as a click does.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            ui::guard(s.services.dialogs, [this] { List1_Click(); });
            // Reports the key as handled, so that it does not also reach the list or the dialog.
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// Entering the code box starts a new choice of club. Name and federative code go together with the
// code, so they cannot stay behind for another club; the listed licences are left alone.
void Idatosocio::Text1_GotFocus() {
    ProgressBar1->hide();
    Text2->clear();
    Text1->clear();
    Text4->clear();
}

// Fills in the club's name and federative code. Each path returns false, whether the club was
// found or not.
bool Idatosocio::Text1_LostFocus() {
    const QString codigo = Text1->text();
    // Leaving the box empty is allowed and gives no message. Text4 then stays empty, and
    // LeerLicenciasExcel stops there.
    if (codigo.isEmpty())
        return false;
    // The code is bound to the question mark, not joined into the SQL, so a quote typed in it does
    // not break the query.
    db::Reader r = s.dbPal.read(
        u"select cnombre, ccodfed from club where ccodigo = ? order by ccodigo"_s, {codigo});
    if (!r.next()) {
        s.services.dialogs->aviso(u" Club Inexistente "_s);
        Text1->setFocus();
        return false;
    }
    Text2->setText(r.text(u"cnombre"_s));
    Text4->setText(r.text(u"ccodfed"_s));
    return false;
}

void Idatosocio::ArchivoAbrir() {
    fichero_.elegir(s, u"Todos los archivos (*.xls)|*.xls;*.xlsx"_s);
}

// Picks a file and reads it straight away. Without a title List1 stays empty and nothing is read.
void Idatosocio::Command4_Click() {
    List1->clear();
    ArchivoAbrir();
    if (fichero_.titulo.isEmpty())
        return;
    List1->addItem(fichero_.titulo);
    // List1_Click looks at the current entry, so one must be set first. Setting it from code does
    // not emit itemClicked, which is why the method is called directly afterwards.
    List1->setCurrentRow(0);
    List1_Click();
}

// Reached from a click, from Enter and from Command4_Click. The entry only shows that a file was
// chosen; the path opened is the one in fichero_.
void Idatosocio::List1_Click() {
    const QListWidgetItem* i = List1->currentItem();
    if (!i || i->text().isEmpty()) {
        s.services.dialogs->aviso(u"No hay Archivo,Pon un Archivo xls"_s);
        return;
    }
    LeerLicenciasExcel();
}

void Idatosocio::LeerLicenciasExcel() {
    // The federative code selects the workbook's rows, so without one the file is not opened and
    // the user is sent back to the club code.
    if (Text4->text().isEmpty()) {
        s.services.dialogs->aviso(u"Ese Club No tiene Cod Federativo "_s);
        Text1->setFocus();
        return;
    }
    QList<FilaLicencia> filas;
    const bool leido = leerConBarra(s, ProgressBar1, [&](const Avance& avance) {
        // The qualified name is needed to reach the free function, as the member of the same name
        // hides it. The result goes to `filas`, captured by reference.
        filas = otherimport::LeerLicenciasExcel(sheet::Workbook::open(fichero_.ruta), Text4->text(),
                                                avance);
    });
    if (!leido)
        return;
    // The old rows go only after a successful reading; a failed one leaves them listed.
    ListView1->clearRows();
    QList<ui::ListView::NewRow> nuevas;
    for (const FilaLicencia& f : filas)
        nuevas.append({f.numero, f.columnas()});
    ListView1->addRows(nuevas);
    // A workbook without matching rows leaves the list empty, and then there is no first row to
    // select.
    if (ListView1->rowCount() > 0)
        ListView1->selectRow(ListView1->row(0));
}

// Rebuilds the licences from the texts of the list, so FilaLicencia::deColumnas must read the
// columns in the order columnas() wrote them.
void Idatosocio::GrabarLicencias() {
    QList<FilaLicencia> filas;
    for (const QStringList& t : ListView1->rowTexts())
        filas.append(FilaLicencia::deColumnas(t));
    {
        Ocupado ocupado;
        try {
            otherimport::GrabarLicencias(dbLicFed, s.dbPal, filas);
        } catch (const Rechazo& e) {
            avisar(s, e.mensaje());
            return;
        }
    }
    if (ListView1->rowCount() > 0)
        ListView1->selectLastRow();
    // Nothing in this class enables it again, so the window stores once per opening.
    Command3->setEnabled(false);
}

} // namespace otherimport
