#pragma once

#include <QString>
#include <functional>

struct sqlite3;
namespace ui {
class ScriptedDialogs;
}

namespace testenv {

// Another copy of the program holding a database file busy, for as long as
// the object lives: a connection of its own with an open write transaction
// (`lectura` too: it holds the file exclusively, so even reads wait). The
// program's own connection on the file gives up after a short wait instead
// of its usual seconds.
class ArchivoOcupado {
public:
    explicit ArchivoOcupado(const QString& archivo, bool lectura = false);
    ~ArchivoOcupado();
    ArchivoOcupado(const ArchivoOcupado&) = delete;
    ArchivoOcupado& operator=(const ArchivoOcupado&) = delete;

private:
    QString archivo_;
    sqlite3* otra_ = nullptr;
};

// Does `accion` while another copy holds `archivo` busy. The dialogs the
// test queued are answered as queued; the one more box, the window's notice
// of the refusal, must name the file.
void rechazoPorOcupado(ui::ScriptedDialogs& dialogos, const QString& archivo,
                       const std::function<void()>& accion);

} // namespace testenv
