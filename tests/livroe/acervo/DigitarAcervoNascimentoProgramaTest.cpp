// The keying-in of old births in the program as main starts it: the ribbon's
// action 265 opens the form for the first administrator with the real
// rights, the clerk moves between pages with Enter, Tab and Shift+Tab as the
// program's keys report them, and an entry of names at their columns' full
// width is stored with its registry number; the window is photographed when
// asked.
#include "core/base/Matricula.h"
#include "core/widgets/BotaoNavegacao.h"
#include "core/widgets/Janelas.h"
#include "livroe/acervo/FrmDigitarAcervoNascimento.h"
#include "shell/controls/QZ_CheckBox.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/controls/QZ_ValidadorNum.h"
#include "shell/controls/TeclasSaida.h"
#include "shell/forms/PnlPesquisa.h"
#include "tests/programa/ProgramaReal.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace {

class DigitarAcervoNascimentoPrograma : public TProgramaReal {
protected:
    void Escritorio() const
    {
        CartorioDaSede();
        Sql("INSERT INTO MATERNIDADE (CODMATERNIDADE, NOMEMATERNIDADE) VALUES (1, 'NÃO INFORMADA')");
        Sql("INSERT INTO ESCREVENTE (CODESCREVENTE, NOME, STATUS, ESCREVENTE, CARGO, CARGO_ZUZADADI) VALUES (1, "
            "'MARIA', 'A', 'S', 'ESCREVENTE', 'ESCREVENTE')");
        Sql("UPDATE PARAMETRO_CARTORIO SET CODESCREVENTE = 1");
    }
    // A key pressed on the focused field, through the application as the
    // clerk's keyboard reaches it.
    static void Tecla(int p_Tecla, Qt::KeyboardModifiers p_Mod = Qt::NoModifier)
    {
        QWidget* foco = QApplication::focusWidget();
        ASSERT_NE(foco, nullptr);
        QKeyEvent e(QEvent::KeyPress, p_Tecla, p_Mod);
        QApplication::sendEvent(foco, &e);
        QKeyEvent solta(QEvent::KeyRelease, p_Tecla, p_Mod);
        QApplication::sendEvent(foco, &solta);
        QApplication::processEvents();
    }
    static QString Longo(const char* p_Inicio, int p_Tamanho)
    {
        QString t = QString::fromUtf8(p_Inicio);
        while (t.size() < p_Tamanho)
            t += QStringLiteral(" DOS SANTOS D'ÁVILA");
        t.truncate(p_Tamanho);
        return t.trimmed();
    }
};

TEST_F(DigitarAcervoNascimentoPrograma, TheRibbonOpensTheFormThatMovesByKeysAndStoresALongEntry)
{
    Escritorio();
    ASSERT_TRUE(Entra("ADMINISTRADOR", "inicial", "nova senha")) << Textos().join("|").toStdString();
    Gravador().Limpa();
    auto* f = dynamic_cast<TFrmDigitarAcervoNascimento*>(AbreAba("ActnAcervoNascimento"));
    ASSERT_NE(f, nullptr) << Textos().join("|").toStdString();
    EXPECT_EQ(Tag(f), 265);
    EXPECT_FALSE(Textos().contains("Formulário não disponível"));
    // The office's own locality and city come from the office loaded at login.
    EXPECT_EQ(f->PnlPesquisaLocalidade->PesquisaComboEdit->text(), "1");
    EXPECT_EQ(f->PnlPesquisaCidadeNascimento->PesquisaComboEdit->text(), "501");
    f->activateWindow();
    QApplication::processEvents();

    // Rows of the navigation table: the field left, the key, the page in
    // front and the field that takes the focus.
    struct TCaso {
        const char* caso;
        QWidget* sai;
        int tecla;
        Qt::KeyboardModifiers mod;
        QTabWidget* abas;
        QWidget* pagina;
        QWidget* destino;
    };
    const TCaso casos[] = {
        {"mother's name, Tab", f->QZ_TextEdit_NomeMae, Qt::Key_Tab, Qt::NoModifier, f->PgCntrlSegundaVia,
         f->TbShtNascimento, f->QZ_ComboSelecao_LocalNascimento},
        {"declarant, Enter", f->QZ_TextEdit_Declarante, Qt::Key_Return, Qt::NoModifier, f->PgCntrlSegundaVia,
         f->TbShtAvos, f->QZ_TextEdit_AvoPaterno},
        {"paternal grandfather, Shift+Tab", f->QZ_TextEdit_AvoPaterno, Qt::Key_Backtab, Qt::ShiftModifier,
         f->PgCntrlSegundaVia, f->TbShtNascimento, f->QZ_TextEdit_Declarante},
        {"maternal grandmother, Tab", f->QZ_TextEdit_AvoMaterna, Qt::Key_Tab, Qt::NoModifier, f->PgCntrlTestemunhas,
         f->TbSht1Testemunha, f->Testemunha1.Nome},
        {"first witness's address, Enter", f->Testemunha1.Endereco, Qt::Key_Return, Qt::NoModifier,
         f->PgCntrlTestemunhas, f->TbSht2Testemunha, f->Testemunha2.Nome},
        {"court order date, Shift+Tab", f->QZ_DateEdit_DataMandado, Qt::Key_Backtab, Qt::ShiftModifier,
         f->PgCntrlTestemunhas, f->TbSht2Testemunha, f->Testemunha2.Endereco},
        {"e-mail, Tab", f->QZ_TextEdit_Email, Qt::Key_Tab, Qt::NoModifier, f->PgCntrlCRC, f->TbShtDadosPai,
         f->Pai.EstadoCivil},
        {"mother's marital state, Shift+Tab", f->Mae.EstadoCivil, Qt::Key_Backtab, Qt::ShiftModifier, f->PgCntrlCRC,
         f->TbShtDadosPai, f->Pai.Idade},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.caso);
        // The field is reached as the clerk reaches it: its page in front.
        for (QWidget* w = c.sai; w; w = w->parentWidget())
            if (auto* abas = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
                abas->setCurrentWidget(w);
        // Reached by a click, which is no Tab: the field it leaves stays put.
        DefineUltimaTeclaEnterTab(false);
        DefineUltimaTeclaShiftTab(false);
        c.sai->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), c.sai);
        Tecla(c.tecla, c.mod);
        EXPECT_EQ(c.abas->currentWidget(), c.pagina);
        EXPECT_EQ(QApplication::focusWidget(), c.destino)
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
    }
    // The book field puts the form back to typing.
    f->go_Operacao = opConsulta;
    DefineUltimaTeclaEnterTab(false);
    DefineUltimaTeclaShiftTab(false);
    f->QZ_ValidadorNum_Livro->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(f->go_Operacao, opInclusao);

    // An entry at the columns' full widths, kept whole.
    const QString nome = Longo("ANA", 60), pai = Longo("JOÃO", 60), mae = Longo("ROSA", 60);
    const QString avo = Longo("JOSÉ", 60), declarante = Longo("DECLARANTE", 150);
    f->QZ_ValidadorNum_Livro->setText("98765");
    f->QZ_ValidadorNum_Folha->setText("432");
    f->QZ_ComboSelecao_FrenteVerso->SetTexto("V", 0);
    f->QZ_ValidadorNum_Termo->setText("1234567");
    f->QZ_TextEdit_Nome->setText(nome);
    f->QZ_TextEdit_NomePai->setText(pai);
    f->QZ_TextEdit_NomeMae->setText(mae);
    f->QZ_DateEdit_DataRegistro->DefineData(TDateTime::DeData(QDate(1979, 2, 28)));
    f->QZ_DateEdit_DataNascimento->DefineData(TDateTime::DeData(QDate(1979, 2, 20)));
    f->QZ_TextEdit_Declarante->setText(declarante);
    f->QZ_TextEdit_AvoMaterno->setText(avo);
    f->PgCntrlSegundaVia->setCurrentWidget(f->TbShtNascimento);
    Foto(*f, "acervo_nascimento");
    f->PgCntrlSegundaVia->setCurrentWidget(f->TbShtAnotacoesCadastro);
    f->PgCntrlCRC->setCurrentWidget(f->TbShtDadosMae);
    Foto(*f, "acervo_nascimento_cadastro");
    Gravador().Limpa();
    f->BtnGravar->click();
    ASSERT_EQ(Escalar("SELECT COUNT(*) FROM NASCIMENTO").toInt(), 1) << Textos().join("|").toStdString();
    EXPECT_EQ(Escalar("SELECT NOME || '|' || NOMEPAI || '|' || NOMEMAE || '|' || DECLARANTE || '|' || AVOMATERNO || "
                      "'|' || TIPOREGISTRO || '|' || TIPOINCLUSAO || '|' || CODESCREVENTE FROM NASCIMENTO")
                  .toString(),
              nome + "|" + pai + "|" + mae + "|" + declarante + "|" + avo + "|S|M|1");
    const QString matricula = Escalar("SELECT MATRICULA FROM NASCIMENTO").toString();
    ASSERT_EQ(matricula.size(), 32) << matricula.toStdString();
    EXPECT_TRUE(ValidaMatricula(matricula));
    // Office code, collection, service, year, kind, book, page and term.
    EXPECT_EQ(FormataMatricula(matricula).left(37), "063107 01 55 1979 1 98765 432 1234567");
    EXPECT_TRUE(Textos().contains("Dados gravados com sucesso!")) << Textos().join("|").toStdString();
}

}  // namespace
