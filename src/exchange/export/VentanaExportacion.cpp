/*
 * Builds the controls that the export windows share and carries a run from its question to its
 * closing words. A run goes through comenzar, then grabarConAviso around the writing, with
 * progreso feeding the label and the bar, and then terminado. The list, the text box and the bar
 * are made in the constructor, but the label only in ponerPie, so the layout comes before the
 * first run. Apart from runs, eventFilter checks a box as the focus enters or leaves it and may
 * send the focus back.
 */
#include "exchange/export/VentanaExportacion.h"

#include "common/lookups/Protocolo.h"
#include "core/ProgramState.h"
#include "exchange/export/Salida.h"
#include "platform/db/Error.h"
#include "platform/fs/Files.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/StatusText.h"
#include "platform/ui/TrabajoLargo.h"
#include "platform/ui/Widgets.h"

#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <memory>

using namespace Qt::StringLiterals;

namespace exportar {

VentanaExportacion::VentanaExportacion(ProgramState& state, QLatin1String nombre,
                                       const QString& titulo, QWidget* parent)
    : QDialog(parent), s(state) {
    setObjectName(nombre);
    setWindowTitle(titulo);
    entorno_ = entorno(s);
    List1 = new QListWidget(this);
    List1->setObjectName(u"List1"_s);
    // Closing words longer than the list is wide (a cut value named whole)
    // are read by its bar, there from the start, or whole in their tip; the
    // list is never narrower than its shortest words ("1 Archivos copiados").
    List1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    List1->setMinimumWidth(List1->fontMetrics().horizontalAdvance(u"ConcXXXXXX Todos.Pal"_s) +
                           List1->frameWidth() * 2 + 8);
    // The tip is copied when a row is inserted, so an item whose text is changed later keeps its
    // old tip.
    connect(List1->model(), &QAbstractItemModel::rowsInserted, List1,
            [l = List1](const QModelIndex&, int first, int last) {
                for (int i = first; i <= last; ++i)
                    if (QListWidgetItem* it = l->item(i))
                        it->setToolTip(it->text());
            });
    Text3 = ui::shownBox(this, u"Text3"_s);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(u"ProgressBar1"_s);
    // Both start hidden: comenzar shows the bar, terminado the text, and limpiarPie hides them
    // again.
    for (QWidget* w : {static_cast<QWidget*>(Text3), static_cast<QWidget*>(ProgressBar1)}) {
        ui::keepRoom(w);
        w->hide();
    }
}

void VentanaExportacion::ponerPie(QBoxLayout* raiz, const QString& estado,
                                  const QList<QPushButton*>& botones) {
    auto* pie = new QHBoxLayout;
    raiz->addLayout(pie);
    List1->setFixedHeight(List1->fontMetrics().height() * 5);
    pie->addWidget(List1, 1);
    auto* derecha = new QVBoxLayout;
    pie->addLayout(derecha, 1);
    // progreso looks at Label3 when it is called, so a window laid out without this foot gets no
    // estado callback.
    Label3 = ui::label(this, estado, u"Label3"_s);
    ui::keepRoom(Label3);
    for (QWidget* w : {static_cast<QWidget*>(Label3), static_cast<QWidget*>(Text3),
                       static_cast<QWidget*>(ProgressBar1)})
        derecha->addWidget(w);
    derecha->addLayout(filaBotones(botones));
}

QHBoxLayout* VentanaExportacion::filaBotones(const QList<QPushButton*>& botones) {
    auto* fila = new QHBoxLayout;
    fila->addStretch(1);
    for (QPushButton* b : botones) {
        // In a QDialog push buttons are auto-default, and Enter in a text box could press one of
        // them.
        b->setAutoDefault(false);
        fila->addWidget(b);
    }
    return fila;
}

void VentanaExportacion::instalar(QLineEdit* concurso) {
    ui::FormBehaviour::install(this);
    lookups::conectarAyuda(s, lookups::Ayuda::Concurso, concurso);
    ui::showStatusWhenActive(this, s.services.status,
                             [] { return QString::fromUtf16(kEscribirCodigo); });
}

// Both callbacks share one TrabajoLargo, which lives until the last copy of them is gone, so the
// result should not be kept beyond the pass. They also capture this and must not outlive the
// window.
Progreso VentanaExportacion::progreso() {
    Progreso p;
    // While the pass holds its progress the program's windows are painted
    // and nothing else is started.
    auto trabajo = std::make_shared<ui::TrabajoLargo>();
    if (Label3) {
        p.estado = [this, trabajo](const QString& t) {
            Label3->setText(t);
            // Painted at once, because update() would wait for an event loop that the running pass
            // holds up.
            repaint();
            trabajo->pintar();
        };
    }
    // The bar moves by hundredths: a race of many thousand rows is not
    // slowed by its painting.
    p.paso = [this, trabajo](int valor, int maximo) {
        // The maximum is kept at 1 or more, since a range of 0 to 0 turns a QProgressBar into a
        // busy indicator.
        if (ProgressBar1->maximum() != maximo)
            ProgressBar1->setRange(0, std::max(maximo, 1));
        // With 25050 rows the step is 250; the last row is no multiple of it and is painted by the
        // second condition. Below 200 rows the step is 1 and every call paints.
        const int paso = std::max(1, maximo / 100);
        if (valor % paso == 0 || valor >= maximo) {
            // QProgressBar ignores a value outside its range, so one past the end is brought back
            // to the maximum.
            ProgressBar1->setValue(std::min(valor, ProgressBar1->maximum()));
            ProgressBar1->repaint();
            trabajo->pintar();
        }
    };
    return p;
}

// True only when the user answers Yes and the drive has its folder; disco says on which side of
// the question the drive is checked. The count escritos is set to 0 only after a Yes, so a refusal
// leaves the earlier count.
bool VentanaExportacion::comenzar(const QString& destino, Disco disco, QWidget* foco,
                                  int& escritos) {
    ui::Dialogs* d = s.services.dialogs;
    if (destino == u"A:"_s)
        d->aviso(u"Ponga un Disco en la Unidad A"_s);
    const auto sinDiscoAqui = [&] {
        if (!sinDisco(s.files(), destino, entorno_.rutaPrograma))
            return false;
        d->aviso(QString::fromUtf16(kSinDisco));
        foco->setFocus();
        return true;
    };
    // A run that does not start leaves no bar part-way from an earlier one.
    const auto noComienza = [this] {
        ProgressBar1->reset();
        return false;
    };
    if (disco == Disco::AntesDePreguntar && sinDiscoAqui())
        return noComienza();
    // A drive refused before this point leaves the lines of the last run in the list; an answer
    // other than Yes finds them already gone.
    List1->clear();
    ProgressBar1->show();
    if (d->message(u"\u00bfDesea Comenzar Ahora?"_s, ui::Buttons::YesNo, ui::Icon::Question,
                   u"Aviso"_s) != ui::Answer::Yes)
        return noComienza();
    escritos = 0;
    if (disco == Disco::TrasPreguntar && sinDiscoAqui())
        return noComienza();
    return true;
}

// True only when escribir returns true. When it returns false no message is shown here, while the
// three kinds of error caught are each told in one; in all these cases the bar and the list are
// cleared.
bool VentanaExportacion::grabarConAviso(
    const std::function<bool()>& escribir,
    const std::function<QString(const text::RecordError&)>& registro) {
    ui::Dialogs* d = s.services.dialogs;
    const auto avisar = [d](const QString& texto) {
        d->message(texto, ui::Buttons::Ok, ui::Icon::Critical, u"Aviso"_s);
    };
    try {
        if (escribir())
            return true;
    } catch (const text::RecordError& e) {
        // registro lets a window word the error itself; an empty function falls back on the
        // error's own message.
        avisar(registro ? registro(e) : e.message());
    } catch (const text::FileError& e) {
        avisar(mensajeFichero(e));
    } catch (const db::Error& e) {
        avisar(db::errorText(e));
    }
    // A run that wrote nothing leaves no bar part-way and no lines of its own.
    ProgressBar1->reset();
    List1->clear();
    return false;
}

void VentanaExportacion::terminado(std::optional<int> archivos) {
    // Without a value no count is listed, but a count of 0 is.
    if (archivos)
        List1->addItem(QString::number(*archivos) + u" Archivos copiados"_s);
    Text3->setText(u"Proceso Terminado"_s);
    Text3->show();
}

void VentanaExportacion::limpiarPie() {
    List1->clear();
    Text3->hide();
    ProgressBar1->hide();
}

void VentanaExportacion::salir() {
    if (s.services.status)
        s.services.status->show(QString::fromUtf16(kMandarUnidadA));
    // The dialog ends as rejected whether or not anything was written, so its result says nothing
    // about the export.
    reject();
}

void VentanaExportacion::ordenTab(const QList<QWidget*>& controles) {
    // A box that only shows a value never takes the focus: ordering by it
    // would carry the next control off to its place in the chain.
    QList<QWidget*> conFoco;
    // The policy is read now, so it must be set before this call. With a display box between two
    // buttons, the buttons are linked directly.
    for (QWidget* w : controles)
        if (w->focusPolicy() & Qt::TabFocus)
            conFoco << w;
    // Pairs are linked from front to back, because setTabOrder places the second control after the
    // first where that one then stands.
    for (qsizetype i = 1; i < conFoco.size(); ++i)
        setTabOrder(conFoco[i - 1], conFoco[i]);
}

ui::ListView* VentanaExportacion::nuevaLista(const QString& nombre,
                                             const QList<ui::ListColumn>& columnas) {
    auto* l = new ui::ListView(this);
    l->setObjectName(nombre);
    l->setColumns(columnas);
    return l;
}

void VentanaExportacion::ponerVista(QBoxLayout* raiz, ui::ListView* carrera,
                                    ui::ListView* palomas) {
    // The race list stays four text lines high; the pigeon list takes the height that is left.
    carrera->setFixedHeight(carrera->fontMetrics().height() * 4);
    raiz->addWidget(carrera);
    raiz->addWidget(palomas, 1);
}

void VentanaExportacion::llenarVista(ui::ListView* carrera,
                                     const std::vector<FilaVista>& filasCarrera,
                                     ui::ListView* palomas,
                                     const std::vector<FilaVista>& filasPalomas) {
    for (const FilaVista& f : filasCarrera)
        carrera->addRow(f.tag, f.columnas);
    QList<ui::ListView::NewRow> filas;
    filas.reserve(static_cast<qsizetype>(filasPalomas.size()));
    for (const FilaVista& f : filasPalomas)
        filas.append({f.tag, f.columnas});
    palomas->addRows(filas);
    // Columns are fitted after the rows are in, as their widths come from the contents.
    carrera->fitColumnsToContents();
    palomas->fitColumnsToContents(50);
}

// The filter itself answers false on each path, so the box still gets its own focus event.
bool VentanaExportacion::eventFilter(QObject* o, QEvent* e) {
    return ui::guardEvent(s.services.dialogs, e, [&] {
        const bool entra = e->type() == QEvent::FocusIn;
        // While retener_ is set the checks are skipped, so sending the focus back does not set off
        // another round.
        if ((!entra && e->type() != QEvent::FocusOut) || retener_ || !ui::isOwnFocusChange(e))
            return false;
        if (entra) {
            alEntrar(o);
            return false;
        }
        // A Tab out of the box passes over the controls still disabled; one
        // the check enables (the button the box unlocks) takes the focus.
        QList<QWidget*> saltados;
        auto* sale = qobject_cast<QWidget*>(o);
        QWidget* llega = QApplication::focusWidget();
        if (sale && llega && static_cast<QFocusEvent*>(e)->reason() == Qt::TabFocusReason) {
            // The disabled controls are gathered before alSalir runs, as afterwards nothing would
            // tell which ones it enabled. The walk stops at the control that got the focus, or at
            // the box itself after a full circle.
            for (QWidget* w = sale->nextInFocusChain(); w != sale && w != llega;
                 w = w->nextInFocusChain())
                if (!w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(this))
                    saltados << w;
        }
        QWidget* caja = alSalir(o);
        if (!caja) {
            // A box named by alSalir comes first; otherwise the first control enabled meanwhile,
            // in Tab order. If Tab passes a disabled button and lands on the next one, and the
            // check enables the first, the focus goes to the first.
            for (QWidget* w : saltados)
                if (w->isEnabled()) {
                    caja = w;
                    break;
                }
        }
        // The focus goes back to the box once the change under way is over;
        // meanwhile the checks wait.
        if (caja) {
            retener_ = caja;
            // With this as its context, the timer does not fire once the window is destroyed.
            QTimer::singleShot(0, this, [this] {
                if (QWidget* r = retener_)
                    r->setFocus();
                // Cleared only after setFocus, whose own focus events must still find it set.
                retener_ = nullptr;
            });
        }
        return false;
    });
}

} // namespace exportar
