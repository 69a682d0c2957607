#pragma once
// The combo of lists that come from the database: it remembers the query
// that filled it, may begin with "0 | <Consolidado>" and "-1 | <Selecione>",
// and carries a reload button and an advanced-search button inside it.
#include "shell/controls/QZ_Label.h"

#include <QComboBox>

#include <functional>

class QToolButton;

enum TReloadBtn { trbTrue, trbFalse };
enum TPesquisaAvancadaBtn { tpaTrue, tpaFalse };

class TQZComboDinamico : public QComboBox, public TControleQZ {
    Q_OBJECT
public:
    explicit TQZComboDinamico(QWidget* p_Pai = nullptr);

    static inline const QString DICA_RELOAD = QStringLiteral("Clique aqui para atualizar lista de opções");
    static inline const QString DICA_RELOAD_FEITO = QStringLiteral("Lista de opções atualizada.");
    static inline const QString DICA_BUSCA = QStringLiteral("Clique aqui para pesquisa avançada.");

    TReloadBtn ReloadButtonEnabled() const { return FReloadBtn; }
    void DefineReloadButtonEnabled(TReloadBtn p_Valor);
    TPesquisaAvancadaBtn BuscaAvancadaButtonEnabled() const { return FPesquisaAvancadaBtn; }
    void DefineBuscaAvancadaButtonEnabled(TPesquisaAvancadaBtn p_Valor);

    std::function<void(TQZComboDinamico&)> OnReloadDados;
    std::function<void(TQZComboDinamico&)> OnBuscaAvancada;

    const QStringList& Values() const { return FValues; }
    void DefineValues(const QStringList& p_Values);
    void SetTexto(const QString& p_Codigo, int p_DefaultIndex);
    QString GetCodigo();

    // The query that filled the list and its fixed entries.
    QString Select;
    bool Consolidado = false;
    bool Selecione = false;
    QString TextoSelecione;

    // The buttons by their index: 2 advanced search, 4 reload.
    void ClickBtnAuxiliar(int p_AButtonIndex);
    QToolButton* BotaoReload() const { return FButtonReload; }
    QToolButton* BotaoPesquisaAvancada() const { return FButtonPesquisaAvancada; }

    // Opening the list enables the reload button again.
    void showPopup() override;

protected:
    void ColocaLabel(TQZ_Label& p_Label, const QRect& p_Controle) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    void PosicionaBotoes();

    QToolButton* FButtonReload;
    QToolButton* FButtonPesquisaAvancada;
    QStringList FValues;
    QStringList FCodigo;
    TReloadBtn FReloadBtn = trbFalse;
    TPesquisaAvancadaBtn FPesquisaAvancadaBtn = tpaFalse;
};
