/*
 * Turns a numeric status code of the clock into the text, icon and title of a message box. The
 * table kMensajes holds one entry per code, mensajeErrorReloj looks a code up in it and builds the
 * QString values, and MensajeErrorReloj shows what was found. Nothing here keeps state between
 * calls, so the lookup can be used without a dialog.
 */
#include "clocks/benzing/MensajeErrorReloj.h"

using namespace Qt::StringLiterals;

namespace relojes {

namespace {

// Rows hold plain pointers to UTF-16 literals, which lets the table be constexpr; QString objects
// are built for the matching row alone.
struct Entrada {
    int codigo;
    const char16_t* linea1;
    const char16_t* linea2; // nullptr: one line
    ui::Icon icono;
    const char16_t* titulo;
};

using ui::Icon;

// Texts and titles as the library's makers wrote them, spelling included.
constexpr Entrada kMensajes[] = {
    {153, u"Tiempo de espera agotado!", u"Por favor mire la conexion", Icon::Critical, u"Error"},
    {151, u"Sin respuesta del reloj!", u"Por favor mire la conexion", Icon::Critical, u"Error"},
    {149, u" El puerto no esta habilitado, seleccione el puerto correcto",
     u"Por favor mire la conexion", Icon::Critical, u"Error"},
    {99, u"Palomas Tranferidas", nullptr, Icon::Information, u"Information"},
    {199, u"Please choose another Pigeon Number. This Number is already in Use!", nullptr,
     Icon::Exclamation, u"Error"},
    {200, u"Please choose a country from the ComboBox!", nullptr, Icon::Exclamation, u"Error"},
    {198, u"You have made a wrong input!", u"Please Cotrol the entered Color!", Icon::Exclamation,
     u"Error"},
    {197, u"In This country just numbers are allowed as Clubnumber!",
     u"Please enter another Clubnumber!", Icon::Exclamation, u"Error"},
    {196, u"In This country just letters are allowed as Clubnumber!",
     u"Please enter another Clubnumber!", Icon::Exclamation, u"Error"},
    {195, u"In the Year-Box just numbers are allowed!", nullptr, Icon::Exclamation, u"Error"},
    {194, u"You must write 2 numbers in the year box!", nullptr, Icon::Exclamation, u"Error"},
    {193, u"You must write somthing in the pigeon-number box!", nullptr, Icon::Exclamation,
     u"Error"},
    {192,
     u"The Pigeon_List Box is empty. You have to Enter something before you can edit/delete a "
     u"pigeon",
     nullptr, Icon::Exclamation, u"Error"},
    {191, u"You must write letters in the pigeon-number box", nullptr, Icon::Exclamation, u"Error"},
    {101, u"Cannot delete Pigeon. Race or Training active!", nullptr, Icon::Critical, u"Error"},
    {32, u"General comunication Error!", u"Ver la Coneccion!", Icon::Critical, u"Error"},
    {97, u"Taube doppelt!", nullptr, Icon::None, u"error"},
    {104, u"Ring ID doppelt!", nullptr, Icon::None, u"error"},
    {96, u"Top-Memory full, cannot load more pigeons!", nullptr, Icon::Exclamation, u"Error"},
    {98, u"Ring is not new!", nullptr, Icon::Critical, u"Error"},
    {102, u"Antena Error!", nullptr, Icon::Exclamation, u"Error"},
    {103, u"No Ring found!", nullptr, Icon::Exclamation, u"Error"},
    {148, u"No Ring found!", nullptr, Icon::Exclamation, u"Error"},
};

} // namespace

// A linear search where the first match wins, so a second row with a code already in the table
// would never be reached.
std::optional<MensajeReloj> mensajeErrorReloj(int codigo) {
    for (const Entrada& e : kMensajes) {
        if (e.codigo == codigo) {
            QString texto = QString::fromUtf16(e.linea1);
            // Code 32 has two lines and gives "General comunication Error!", CR LF, "Ver la
            // Coneccion!"; code 99 has one and gets no line break.
            if (e.linea2) {
                texto += u"\r\n"_s + QString::fromUtf16(e.linea2);
            }
            return MensajeReloj{texto, e.icono, QString::fromUtf16(e.titulo)};
        }
    }
    return std::nullopt;
}

void MensajeErrorReloj(ui::Dialogs& dialogos, int codigo) {
    // The optional is tested here, so callers may pass a code straight on without checking first
    // that it has a message.
    if (const auto m = mensajeErrorReloj(codigo)) {
        dialogos.message(m->texto, ui::Buttons::Ok, m->icono, m->titulo);
    }
}

} // namespace relojes
