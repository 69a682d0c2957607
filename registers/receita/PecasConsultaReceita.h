#pragma once
// What the CPF and CNPJ query dialogs share: the link to the tax office's
// site, the situation caption's colours, the captcha edit and the read-only
// result fields.
#include <QLabel>
#include <QString>

class QGridLayout;
class QLineEdit;
class QWidget;

class TLinkSiteReceita : public QLabel {
    Q_OBJECT
public:
    explicit TLinkSiteReceita(QWidget* p_Pai = nullptr);
    QString Endereco;

protected:
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void Destaca(bool p_Sobre);
};

namespace PecasConsultaReceita {
inline const QString TEXTO_LINK = QStringLiteral("Clique aqui para acessar o site da Receita Federal");
// The caption's neutral colour, or the warning red.
void PintaSituacao(QLabel* p_Rotulo, bool p_Alerta);
bool SituacaoEmAlerta(QLabel* p_Rotulo);
// The upper-case captcha edit.
QLineEdit* CriaEditCaptcha(QWidget* p_Pai);
// A caption and its read-only value on one row of the grid; the caption is
// named "Lbl" + p_Nome, the value p_Nome.
QLineEdit* CriaResultado(QGridLayout* p_Grade, int p_Linha, const QString& p_Nome, const QString& p_Legenda,
                         QLabel** p_Rotulo = nullptr);
}  // namespace PecasConsultaReceita
