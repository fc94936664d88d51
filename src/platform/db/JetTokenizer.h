#pragma once

#include "platform/db/Schema.h"

#include <QList>
#include <QString>
#include <QStringView>

// The tokens of a statement in the engine's dialect.
namespace db::jet {

enum class TokenKind {
    Word,       // keyword, name or function name
    Identifier, // [bracketed name]
    String,     // 'text' or "text", unquoted in `text`
    Number,
    Date,      // #...#, the text between the hashes in `text`
    Parameter, // ?
    Operator,  // = <> <= >= < > + - * / \ & . ! ;
    LeftParen,
    RightParen,
    Comma,
};

struct Token {
    TokenKind kind;
    QString text;
    qsizetype position = 0;

    bool isWord(const char16_t* upper) const {
        return kind == TokenKind::Word && sameName(text, upper);
    }
    bool isOperator(const char16_t* op) const {
        return kind == TokenKind::Operator && text == QStringView(op);
    }
};

// Raises db::Error (syntax) on an unterminated string, name or date.
QList<Token> tokenize(QStringView sql);

} // namespace db::jet
