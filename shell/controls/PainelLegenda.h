#pragma once
// A panel with a title bar: the caption on the left and the buttons
// minimise, maximise and help on the right; the register forms keep their
// extra search filters in one (TFrmCadastro::AlternaPainelFiltro folds and
// opens it). The content goes into Conteudo().
#include <QFrame>
#include <QStringList>

class QLabel;
class QToolButton;

class TPainelLegenda : public QFrame {
    Q_OBJECT
public:
    explicit TPainelLegenda(const QString& p_Legenda, QWidget* p_Pai = nullptr);

    QWidget* Conteudo() const { return m_Conteudo; }
    QString Legenda() const;
    // The title-bar buttons shown: any of "minimizar", "maximizar", "ajuda".
    void DefineBotoes(const QStringList& p_Botoes);
    QStringList Botoes() const;
    // Folded, only the title bar shows and the content takes no focus.
    void DefineRecolhido(bool p_Recolhido);
    bool Recolhido() const;

    // Moves the focus past the panel, on in the tab order; back when it came
    // in from the widget that follows the panel (with Shift+Tab).
    void PassaAdiante(QWidget* p_Antes);

    QToolButton* BtnMinimizar;
    QToolButton* BtnMaximizar;
    QToolButton* BtnAjuda;

signals:
    // The title-bar button pressed: "minimizar", "maximizar" or "ajuda".
    void BotaoClicado(const QString& p_Botao);
    // The focus came into the panel from p_Antes, a widget outside it.
    void Entrou(QWidget* p_Antes);

private:
    // The first widget outside the panel that takes the focus with Tab, from
    // p_De on in the tab order (or back).
    QWidget* ForaDoPainel(QWidget* p_De, bool p_Adiante) const;

    QLabel* m_Legenda;
    QWidget* m_Conteudo;
};
