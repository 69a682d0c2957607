#pragma once
// The identity document (RG) or professional card of a person: the number,
// the issuing body out of a fixed list and the state that issued it. A body
// missing from the list is chosen as "OUTROS" and its abbreviation typed.
#include <QPointer>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

// Scoped: the dynamic combo has a reload-button enumeration of the same value names.
enum class TOutrosOrgaosBtn { trbTrue, trbFalse };

class TPnlValidadorRG : public QWidget {
    Q_OBJECT
public:
    explicit TPnlValidadorRG(QWidget* p_Pai = nullptr);

    // From a stored record; without an abbreviation and with
    // p_CompatibilidadeRGAntigo only the number (old records kept the RG as
    // one text).
    void SetDados(const QString& p_Numero, const QString& p_Sigla, const QString& p_UF,
                  bool p_CompatibilidadeRGAntigo);
    QString GetNumero_Doc() const;
    // "01" ... "99"; empty when no body is chosen.
    QString GetCodigo_Orgao() const;
    QString GetSigla_Orgao() const;
    QString GetUF() const;
    // Number, body and state all given, or no number when p_PodeSerNulo.
    bool DocumentoValido(bool p_PodeSerNulo) const;
    bool RecebeFoco() const;
    void SetFoco();

    int TamanhoMaxRG() const { return FTamanhoMaxRG; }
    void DefineTamanhoMaxRG(int p_Tamanho);
    TOutrosOrgaosBtn OutrosOrgaosBtn() const { return FOutrosOrgaosBtn; }
    void DefineOutrosOrgaosBtn(TOutrosOrgaosBtn p_Valor);
    int HelpContext() const { return m_HelpContext; }
    void DefineHelpContext(int p_HelpContext) { m_HelpContext = p_HelpContext; }

    QLineEdit* TextEditRG() const { return FTextEditRG; }
    QComboBox* ComboBoxEmissor() const { return FComboBoxEmissor; }
    QComboBox* ComboBoxUF() const { return FComboBoxUF; }
    QToolButton* ButtonOutroOrgao() const { return FButtonOutroOrgao; }

    // Button 2 of the body combo: asks for the abbreviation of another body.
    void ButtonOutroOrgaoClick();

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Posiciona();
    void AtualizaBotaoOutros();
    // The abbreviation of the chosen item (its text before "-"), or empty.
    QString SiglaItem() const;
    int IndiceDaSigla(const QString& p_Sigla) const;

    QPointer<QLabel> FLabelFundo;
    QPointer<QLineEdit> FTextEditRG;
    QPointer<QComboBox> FComboBoxEmissor;
    QPointer<QComboBox> FComboBoxUF;
    QPointer<QToolButton> FButtonOutroOrgaoNull;
    QPointer<QToolButton> FButtonOutroOrgao;
    TOutrosOrgaosBtn FOutrosOrgaosBtn = TOutrosOrgaosBtn::trbTrue;
    QString FSigla_Orgao;
    int FTamanhoMaxRG = 25;
    int m_HelpContext = 0;
};
