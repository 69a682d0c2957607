#pragma once
// The text edit of every free-text field: letters only, proper case while
// typing, the cancel fill with "*" or ".", and completion from a word list
// kept in a text file.
#include "shell/controls/QZ_Label.h"

#include <QLineEdit>
#include <QStringList>

class QCompleter;
class QStringListModel;

enum TSomenteLetras { slSim, slNao };
enum TCapitular { capSim, capNao };
enum TAutoCompletar { acSim, acNao };
enum TCharCase { ecNormal, ecUpperCase, ecLowerCase };

class TQZ_TextEdit : public QLineEdit, public TControleQZ {
    Q_OBJECT
public:
    explicit TQZ_TextEdit(QWidget* p_Pai = nullptr);
    // An edit of a register form: its object name, caption, length and,
    // when asked, upper case.
    static TQZ_TextEdit* Cria(QWidget* p_Pai, const char* p_Nome, const QString& p_Legenda, int p_Tamanho,
                              bool p_Maiusculas);

    TSomenteLetras SomenteLetras() const { return FSomenteLetras; }
    void DefineSomenteLetras(TSomenteLetras p_Valor) { FSomenteLetras = p_Valor; }
    TCapitular Capitular() const { return FCapitular; }
    void DefineCapitular(TCapitular p_Valor) { FCapitular = p_Valor; }
    TAutoCompletar AutoCompletar() const { return FAutoCompletar; }
    void DefineAutoCompletar(TAutoCompletar p_Valor) { FAutoCompletar = p_Valor; }
    TPosicaoLabel PosicaoLabel() const { return FPosicaoLabel; }
    void DefinePosicaoLabel(TPosicaoLabel p_Valor);
    TCharCase CharCase() const { return FCharCase; }
    void DefineCharCase(TCharCase p_Valor) { FCharCase = p_Valor; }
    // Qt's default maximum means no limit, as a MaxLength of 0.
    int MaxLength() const;

    const QString& ArquivoLookUpItems() const { return FArquivoLookUpItems; }
    void DefineArquivoLookUpItems(const QString& p_Arquivo);
    QStringList LookUpItems() const;

    // The exit check: the text taken into FInput, letters-only filtering and
    // the word list. Runs when the edit loses the focus.
    void ValidaSaida();
    const QString& Input() const { return FInput; }
    bool Result() const { return FResult; }

    // Reads a word list: one entry per line, windows-1252.
    static QStringList LeListaPalavras(const QString& p_Arquivo, bool* p_Lido = nullptr);
    static bool GravaListaPalavras(const QString& p_Arquivo, const QStringList& p_Itens);

    // Room for the whole value the column holds, as the layout can give it.
    QSize sizeHint() const override;

protected:
    void ColocaLabel(TQZ_Label& p_Label, const QRect& p_Controle) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    void TextoEditado(const QString& p_Texto);
    void CarregaLista(bool p_AplicaCaixa);
    QString NaCaixa(const QString& p_Texto) const;

    QString FInput;
    bool FResult = false;
    TSomenteLetras FSomenteLetras = slNao;
    TCapitular FCapitular = capNao;
    TAutoCompletar FAutoCompletar = acNao;
    TPosicaoLabel FPosicaoLabel = poslLeft;
    TCharCase FCharCase = ecNormal;
    QString FArquivoLookUpItems;
    bool FPressionouCtrl_C_V = false;
    bool m_ModificadoDesdeEntrada = false;
    QStringListModel* m_Itens;
    QCompleter* m_Completador;
};
