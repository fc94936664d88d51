#pragma once

// What the three import windows of other programs' files share: the file a
// window chose (its own: a cancelled dialog keeps the window's earlier
// choice and never takes another window's), the busy pointer of a reading,
// and a box filled from a file.

#include <QString>

#include <functional>

class ProgramState;
class QDialog;
class QLineEdit;
class QProgressBar;

namespace otherimport {

struct FicheroElegido {
    QString ruta;   // full path
    QString titulo; // name and extension

    // The open dialog titled "Abrir" with `filtro`; a choice replaces both
    // and is noted as the program's last chosen file (RutaFichero).
    void elegir(ProgramState& s, const QString& filtro);
};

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
// (`lectura` is handed the bar's setter: value, maximum). A workbook or
// table that does not read is said once; false then, and nothing was read.
bool leerConBarra(ProgramState& s, QProgressBar* barra,
                  const std::function<void(const std::function<void(int, int)>&)>& lectura);

// "&Salir" of the registry and licence imports: the main window's status
// text back to the imports' choice, then the window closes.
void salirAImportar(ProgramState& s, QDialog* ventana);

} // namespace otherimport
