#pragma once
// The window the three keying-in forms of old entries (birth, death,
// marriage) share: a header with the title and "Gravar" and "Cancelar", the
// "Índice" panel with "Validar", and below them the kind's own panels in a
// scroll box. A plain window, never a register form: each save inserts one
// new entry and the form is back at an empty one; nothing stored is ever
// opened, changed or deleted here.
#include "shell/cadastro/FrmCadastro.h"

#include <QString>
#include <QWidget>

class QGroupBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class TBotaoNavegacao;

class TFrmDigitarAcervo : public QWidget {
    Q_OBJECT
public:
    ~TFrmDigitarAcervo() override;

    // 1 while the clerk types; 0 only while "Cancelar" clears the form.
    TOperacao go_Operacao = opInclusao;

    QWidget* PnlCabecalho;
    QLabel* LblTitulo;
    TBotaoNavegacao* BtnGravar;
    TBotaoNavegacao* BtnCancelar;
    // The index panel: the kind lays its fields into it, "Validar" last.
    QGroupBox* GrpBxIndice;
    QPushButton* BtnValidar;
    QScrollArea* ScrlBxFundoTela;

    void FormShow();
    // Checks the index without saving.
    void BtnValidarClick();
    // The kind's save; once written, message 15, the form cleared and the
    // book focused for the next entry. After a refusal the screen keeps
    // what was typed.
    void BtnGravarClick();
    // "Cancelar digitação do Acervo de <kind>?"; only Yes clears the form.
    void BtnCancelarClick();

protected:
    // p_NomeGravar: the save button's object name, as the kind names it.
    TFrmDigitarAcervo(const QString& p_NomeFormulario, const QString& p_Titulo, const QString& p_Especie,
                      const QString& p_NomeGravar, QWidget* p_Pai);

    // Where the kind adds its panels, under the index panel.
    QVBoxLayout* Corpo() const { return m_Corpo; }

    virtual void ValidaIndice() = 0;
    // True once the entry is written.
    virtual bool GravaEntrada() = 0;
    // Every panel back to its defaults.
    virtual void LimpaTela() = 0;
    virtual QWidget* CampoLivro() const = 0;

    void showEvent(QShowEvent* p_Evento) override;

private:
    QString m_Especie;
    QVBoxLayout* m_Corpo;
    bool m_Mostrado = false;
};
