#pragma once
// The proclamation's book, page, side and order of a process, with the
// registry number they make; the caller fills it and reads BtnGravar's Tag
// (1 after a save).
#include <QDialog>

class QLabel;
class QPushButton;
class TQZ_ComboSelecao;
class TQZ_TextEdit;
class TQZ_ValidadorNum;

class TFrmNumLivroEdital : public QDialog {
    Q_OBJECT
public:
    explicit TFrmNumLivroEdital(QWidget* p_Pai = nullptr);

    bool gv_PodeFechar = true;

    QLabel* LblTitulo;
    QLabel* LblMensagem;
    TQZ_ValidadorNum* QZ_ValidadorNum_Livro;
    TQZ_ValidadorNum* QZ_ValidadorNum_Folha;
    TQZ_ComboSelecao* QZ_ComboSelecao_FV;
    TQZ_ValidadorNum* QZ_ValidadorNum_Ordem;
    TQZ_TextEdit* QZ_TextEdit_MatriculaEdital;
    TQZ_ValidadorNum* QZ_ValidadorNum_AnoEdital;
    TQZ_ValidadorNum* QZ_ValidadorNum_Processo;
    QPushButton* BtnGravar;
    QPushButton* BtnFechar;

    void FormShow();
    void QZ_ValidadorNum_LivroPropertiesChange();
    void BtnGravarClick();
    void BtnFecharClick();

    // The year of the program's server date.
    static int AnoServidor();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void AtualizaMatriculaEdital();
    bool m_Ligado = false;
};
