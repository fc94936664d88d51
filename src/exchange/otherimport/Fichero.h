#pragma once

// What the import windows of other programs' files share: the file a
// window chose (its own: a cancelled dialog keeps the window's earlier
// choice and never takes another window's) and the list it shows in, the
// busy pointer of a reading, and a box filled from a file.

#include "platform/ui/WidgetsFwd.h"

#include <QString>

#include <functional>

class ProgramState;
class QDialog;
class QHBoxLayout;
class QWidget;

namespace otherimport {

struct FicheroElegido {
    QString ruta;   // full path
    QString titulo; // name and extension

    // The open dialog titled "Abrir" with `filtro`; a choice replaces both
    // and is noted as the program's last chosen file (RutaFichero).
    void elegir(ProgramState& s, const QString& filtro);
};

// The file part of a workbook import: "Ficheros xls " over the list of the
// chosen file, "Buscar" and "Aceptar" beside it.
struct ParteFichero {
    QLabel* Label1 = nullptr;
    QListWidget* List1 = nullptr;
    QPushButton* Command4 = nullptr; // "Buscar"
    QPushButton* Command1 = nullptr; // "Aceptar"
};

// The part's controls at the end of `fila`, the list at least `ancho` twips
// wide. "Aceptar" is hidden, its room kept, until the list's entry is chosen
// by a double-click or Enter, when it shows and takes the focus; any key in
// the list first runs `alTeclear`.
ParteFichero parteFichero(ProgramState& s, QWidget* ventana, QHBoxLayout* fila, int ancho,
                          std::function<void()> alTeclear);

// The file chosen as the list's one entry, current and with the focus; the
// list is left empty while none was ever chosen.
void listarFichero(QListWidget* lista, const FicheroElegido& fichero);

// The busy pointer from construction to the end of the scope.
class Ocupado {
public:
    Ocupado();
    ~Ocupado();
    Ocupado(const Ocupado&) = delete;
    Ocupado& operator=(const Ocupado&) = delete;
};

// A box takes a file's value whole, even one longer than its column lets a
// user type: the store then refuses it by name rather than the box cutting
// it unseen.
void ponerTexto(QLineEdit* caja, const QString& texto);

// A file or value refused, said once in a box titled "Aviso".
void avisar(ProgramState& s, const QString& mensaje);

// A file's reading under the busy pointer, its bar shown while it runs
// (`lectura` is handed the bar's setter: value, maximum; each call keeps
// the windows painted). A workbook or
// table that does not read is said once; false then, and nothing was read.
bool leerConBarra(ProgramState& s, QProgressBar* barra,
                  const std::function<void(const std::function<void(int, int)>&)>& lectura);

// "&Salir" of the registry and licence imports: the main window's status
// text back to the imports' choice, then the window closes.
void salirAImportar(ProgramState& s, QDialog* ventana);

} // namespace otherimport
