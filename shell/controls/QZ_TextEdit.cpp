/*
 * A text editor that filters, recases and completes what is typed, in stages tied to the keyboard
 * and focus events. A key press can be refused before it reaches the text, the edit signal then
 * applies the fixed case and the fill characters, and the key release applies proper case. Leaving
 * the field runs the last check and may add the value to the word list, which is reloaded from its
 * file at each entry. m_ModificadoDesdeEntrada and FResult carry state between these stages.
 */
#include "shell/controls/QZ_TextEdit.h"

#include "core/base/Texto.h"
#include "shell/controls/Aparencia.h"
#include "shell/controls/LarguraCampo.h"
#include "shell/controls/TratamentoTexto.h"

#include <QCompleter>
#include <QFile>
#include <QKeyEvent>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringListModel>
#include <QTimer>

using namespace Aparencia;

TQZ_TextEdit* TQZ_TextEdit::Cria(QWidget* p_Pai, const char* p_Nome, const QString& p_Legenda, int p_Tamanho,
                                bool p_Maiusculas)
{
    // With a null parent the caller owns the edit; otherwise the parent does.
    auto* e = new TQZ_TextEdit(p_Pai);
    e->setObjectName(QString::fromLatin1(p_Nome));
    e->setMaxLength(p_Tamanho);
    if (p_Maiusculas)
        e->DefineCharCase(ecUpperCase);
    e->QZ_Label()->setText(p_Legenda);
    return e;
}

TQZ_TextEdit::TQZ_TextEdit(QWidget* p_Pai)
    : QLineEdit(p_Pai)
    , m_Itens(new QStringListModel(this))
    , m_Completador(new QCompleter(m_Itens, this))
{
    IniciaLabel(this, QStringLiteral("Label"));
    setStyleSheet(EstiloEditor(QStringLiteral("QLineEdit"), COR_BORDA_LABEL, true));
    QFont fonte(QStringLiteral("Verdana"));
    fonte.setPointSize(9);
    fonte.setBold(true);
    setFont(fonte);
    m_Completador->setCaseSensitivity(Qt::CaseInsensitive);
    m_Completador->setCompletionMode(QCompleter::InlineCompletion);
    setCompleter(m_Completador);
    setGeometry(85, 0, 400, 22);
    // textEdited comes from the user's editing and not from setText(), so values set by the
    // program are not recased, and the setText() calls in the slot do not start it again.
    connect(this, &QLineEdit::textEdited, this, &TQZ_TextEdit::TextoEditado);
}

QSize TQZ_TextEdit::sizeHint() const
{
    const QSize padrao = QLineEdit::sizeHint();
    return {std::max(padrao.width(), LarguraPreferida(*this)), padrao.height()};
}

void TQZ_TextEdit::DefinePosicaoLabel(TPosicaoLabel p_Valor)
{
    // Only stored: the label takes it at its next placement. In a layout, above or beside is
    // decided when the edit joins that layout.
    FPosicaoLabel = p_Valor;
}

int TQZ_TextEdit::MaxLength() const
{
    return maxLength() >= SEM_LIMITE_QT ? 0 : maxLength();
}

void TQZ_TextEdit::ColocaLabel(TQZ_Label& p_Label, const QRect& c)
{
    ColocaLabelPorPosicao(p_Label, c, FPosicaoLabel);
}

QString TQZ_TextEdit::NaCaixa(const QString& p_Texto) const
{
    switch (FCharCase) {
    case ecUpperCase:
        return p_Texto.toUpper();
    case ecLowerCase:
        return p_Texto.toLower();
    default:
        return p_Texto;
    }
}

void TQZ_TextEdit::keyPressEvent(QKeyEvent* e)
{
    if (FSomenteLetras == slSim) {
        // Control must be the only modifier. Clearing FResult makes the exit check examine the
        // text, since pasted text does not pass the character test below.
        FPressionouCtrl_C_V = e->modifiers() == Qt::ControlModifier && (e->key() == Qt::Key_C || e->key() == Qt::Key_V);
        if (FPressionouCtrl_C_V) {
            // Characters below the space, such as those of Tab and Enter, skip the test and go to
            // the base.
            FResult = false;
        } else if (!e->text().isEmpty() && e->text().at(0) >= QLatin1Char(' ') && e->key() != Qt::Key_Backspace) {
            // Returning without the base call keeps the refused character out of the text.
            if (!TextoPermitido(e->text().toUpper(), true, QStringLiteral("texto")))
                return;
        }
    }
    QLineEdit::keyPressEvent(e);
}

void TQZ_TextEdit::TextoEditado(const QString& p_Texto)
{
    m_ModificadoDesdeEntrada = true;
    if (FCharCase != ecNormal && NaCaixa(p_Texto) != p_Texto) {
        // setText() moves the caret to the end, which would disturb typing in the middle of a
        // word.
        const int pos = cursorPosition();
        setText(NaCaixa(p_Texto));
        setCursorPosition(pos);
    }
    if (FAutoCompletar != acSim)
        return;
    // The character must be the whole text. With a length of 5, "*" gives "*****" and "." gives
    // ".-.-.", and the focus moves to the next field.
    if (p_Texto == QStringLiteral("*") || p_Texto == QStringLiteral(".")) {
        const int tamanho = MaxLength();
        QString preenchido;
        if (p_Texto == QStringLiteral("*"))
            preenchido = QString(tamanho, QLatin1Char('*'));
        else
            preenchido = QStringLiteral(".-").repeated(tamanho).left(tamanho);
        setText(preenchido);
        focusNextChild();
    }
}

void TQZ_TextEdit::keyReleaseEvent(QKeyEvent* e)
{
    // Proper case is applied on release because the press has by then put the character into the
    // text. A fixed upper or lower case rules it out.
    QLineEdit::keyReleaseEvent(e);
    if (FCapitular != capSim || FCharCase != ecNormal)
        return;
    // Exactly one of Shift, Control or Alt held skips the change; the mask leaves out other flags,
    // such as that of the keypad.
    const Qt::KeyboardModifiers m = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (m == Qt::ShiftModifier || m == Qt::ControlModifier || m == Qt::AltModifier)
        return;
    switch (e->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_PageUp:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Right:
        return;
    default:
        break;
    }
    // Only text edited since entry is recased, and only with the caret at the end, so a correction
    // in the middle is left alone and a stored value is not altered by merely passing through.
    if (!m_ModificadoDesdeEntrada || cursorPosition() != text().size())
        return;
    const QString capitalizado = CapitalizaTexto(text());
    if (capitalizado != text()) {
        setText(capitalizado);
        setCursorPosition(capitalizado.size());
    }
}

void TQZ_TextEdit::focusInEvent(QFocusEvent* e)
{
    m_ModificadoDesdeEntrada = false;
    // Reloading brings in entries written to the same file since the last entry, for instance by
    // another edit.
    if (!FArquivoLookUpItems.isEmpty() && QFile::exists(FArquivoLookUpItems))
        CarregaLista(false);
    QLineEdit::focusInEvent(e);
}

void TQZ_TextEdit::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    ValidaSaida();
}

void TQZ_TextEdit::mousePressEvent(QMouseEvent* e)
{
    QLineEdit::mousePressEvent(e);
    TrataCliqueAjuda();
    if (Apara(text()).isEmpty()) {
        deselect();
        setCursorPosition(0);
    }
}

void TQZ_TextEdit::ValidaSaida()
{
    // Taken before the filtering, so Input() can differ from the text left in the field.
    FInput = text();
    if (Apara(FInput).isEmpty())
        FResult = true;
    // An empty exit sets FResult, and this check is then skipped until Ctrl+C or Ctrl+V clears it
    // again; typed keys have been tested one by one.
    if (FSomenteLetras == slSim && !FResult && !TextoPermitido(FInput, true, QStringLiteral("texto"))) {
        setText(RemoveCaracteresNaoPermitidos(FInput));
        if (focusPolicy() != Qt::NoFocus && isEnabled())
            QTimer::singleShot(0, this, [this] { setFocus(); });
    }
    if (FArquivoLookUpItems.isEmpty())
        return;
    // Read from the field again, so the list gets the filtered text and not FInput. The search is
    // case-sensitive: in normal case "Ana" and "ANA" are two entries.
    const QString valor = NaCaixa(text());
    QStringList itens = m_Itens->stringList();
    if (!itens.contains(valor)) {
        itens << valor;
        m_Itens->setStringList(itens);
        GravaListaPalavras(FArquivoLookUpItems, itens);  // a list that cannot be written is only not kept
    }
}

void TQZ_TextEdit::DefineArquivoLookUpItems(const QString& p_Arquivo)
{
    if (p_Arquivo == FArquivoLookUpItems)
        return;
    FArquivoLookUpItems = p_Arquivo;
    CarregaLista(true);
}

QStringList TQZ_TextEdit::LookUpItems() const
{
    return m_Itens->stringList();
}

void TQZ_TextEdit::CarregaLista(bool p_AplicaCaixa)
{
    bool lido = false;
    QStringList itens = LeListaPalavras(FArquivoLookUpItems, &lido);
    // A file that cannot be read leaves the current entries in place.
    if (!lido)
        return;
    if (p_AplicaCaixa)
        for (QString& item : itens)
            item = NaCaixa(item);
    m_Itens->setStringList(itens);
}

QStringList TQZ_TextEdit::LeListaPalavras(const QString& p_Arquivo, bool* p_Lido)
{
    // p_Lido tells an empty file from one that could not be opened, as both return an empty list.
    if (p_Lido)
        *p_Lido = false;
    QFile f(p_Arquivo);
    if (p_Arquivo.isEmpty() || !f.open(QIODevice::ReadOnly))
        return {};
    QStringDecoder decodifica("windows-1252");
    QString texto = decodifica(f.readAll());
    // Both line endings are accepted: "ANA\r\nEVA\r\n" splits into "ANA", "EVA" and an empty tail.
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList linhas = texto.split(QLatin1Char('\n'));
    // The line break after the last entry starts no entry of its own.
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    if (p_Lido)
        *p_Lido = true;
    return linhas;
}

bool TQZ_TextEdit::GravaListaPalavras(const QString& p_Arquivo, const QStringList& p_Itens)
{
    QFile f(p_Arquivo);
    // The whole file is replaced, so p_Itens must hold the full list and not just the new entry.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QStringEncoder codifica("windows-1252");
    QString texto;
    for (const QString& item : p_Itens)
        texto += item + QStringLiteral("\r\n");
    return f.write(codifica(texto)) >= 0;
}
