// The keying-in of old Livro E entries in the program as main starts it: the
// ribbon's action 312 opens the form for the first administrator with the
// real rights and an entry of persons with names at their columns' full
// width is stored with its participants and registry number; the window is
// photographed when asked.
#include "core/base/Matricula.h"
#include "core/widgets/BotaoNavegacao.h"
#include "core/widgets/Janelas.h"
#include "livroe/acervo/FrmDigitarAcervoLivroE.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_HoraEdit.h"
#include "shell/controls/QZ_ValidadorNum.h"
#include "shell/forms/PnlPesquisa.h"
#include "tests/programa/ProgramaReal.h"

#include <QButtonGroup>
#include <QPushButton>
#include <QTabWidget>

namespace {

class DigitarAcervoLivroEPrograma : public TProgramaReal {
protected:
    void Escritorio() const
    {
        CartorioDaSede();
        Sql("INSERT INTO ESCREVENTE (CODESCREVENTE, NOME, STATUS, ESCREVENTE, CARGO, CARGO_ZUZADADI) VALUES (1, "
            "'MARIA', 'A', 'S', 'ESCREVENTE', 'ESCREVENTE')");
        Sql("UPDATE PARAMETRO_CARTORIO SET CODESCREVENTE = 1");
        Sql("UPDATE LOCALIDADE SET CODSERVENTIA = '063107' WHERE CODLOCALIDADE = 1");
        Sql("INSERT INTO MODELOLIVROE (CODMODELOLIVROE, DESCRICAO, STATUS, TIPODOCUMENTO) VALUES (7, "
            "'CASAMENTO TRASLADADO DE BRASILEIRO EM PAÍS ESTRANGEIRO COM REGIME', 'A', 'C')");
        Sql(QString("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES (11, '%1')").arg(Longo("ANTÔNIA", 60)));
        Sql(QString("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES (12, '%1')").arg(Longo("JOSÉ", 60)));
    }
    static QString Longo(const char* p_Inicio, int p_Tamanho)
    {
        QString t = QString::fromUtf8(p_Inicio);
        while (t.size() < p_Tamanho)
            t += QStringLiteral(" DOS SANTOS DE ALBUQUERQUE");
        t.truncate(p_Tamanho);
        return t.trimmed();
    }
};

TEST_F(DigitarAcervoLivroEPrograma, TheRibbonOpensTheFormThatStoresAMarriageOfLongNames)
{
    Escritorio();
    ASSERT_TRUE(Entra("ADMINISTRADOR", "inicial", "nova senha")) << Textos().join("|").toStdString();
    Gravador().Limpa();
    auto* f = dynamic_cast<TfrmDigitarAcervoLivroE*>(AbreAba("ActnAcervoLivroE"));
    ASSERT_NE(f, nullptr) << Textos().join("|").toStdString();
    EXPECT_EQ(Tag(f), 312);
    EXPECT_FALSE(Textos().contains("Formulário não disponível"));
    f->activateWindow();
    QApplication::processEvents();
    Foto(*f, "acervo_livroe_inicio");

    f->GrupoTipo->button(2)->click();
    f->cxButtonSelecionar->click();
    f->QZ_ValidadorNum_Livro->setText("98765");
    f->QZ_ValidadorNum_Folha->setText("432");
    f->QZ_ComboSelecao_FrenteVerso->SetTexto("V", 0);
    f->QZ_ValidadorNum_Termo->setText("1234567");
    f->QZ_DateEdit_DataRegistro->DefineData(TDateTime::DeData(QDate(1979, 2, 28)));
    f->PnlPesquisaModelo->MostraDados("7");
    f->PnlPesquisaNoivo->MostraDados("12");
    f->PnlPesquisaNoiva->MostraDados("11");
    f->PnlPesquisaCidadeCasamento->MostraDados("501");
    f->QZ_ComboSelecao_TipoCasamento->SetTexto("R", 0);
    f->QZ_ComboSelecao_RegimeBens->SetTexto("PF", 0);
    f->QZ_HoraEdit_HoraCasamento->setText("16:30");
    f->QZ_DateEdit_DataCasamento->DefineData(TDateTime::DeData(QDate(1979, 2, 10)));
    Foto(*f, "acervo_livroe_casamento");
    // The names are shown whole in their panels.
    EXPECT_EQ(f->PnlPesquisaNoivo->RetornoCampo(1), Longo("JOSÉ", 60));

    Gravador().Limpa();
    f->BtnGravar->click();
    ASSERT_EQ(Escalar("SELECT COUNT(*) FROM LIVROE").toInt(), 1) << Textos().join("|").toStdString();
    EXPECT_EQ(Escalar("SELECT TIPODOCUMENTO || '|' || LIVRO || '|' || FOLHA || '|' || ORDEM || '|' || FRENTEVERSO || "
                      "'|' || TIPOINCLUSAO || '|' || CODESCREVENTE || '|' || TIPOCASAMENTO || '|' || REGIMEBENS || '|' "
                      "|| HORADOCUMENTO FROM LIVROE")
                  .toString(),
              "C|98765|432|1234567|V|M|1|R|PF|16:30:00.0000");
    EXPECT_EQ(Escalar("SELECT LIST(C.SEQUENCIA || ':' || C.PARTICIPACAO || ':' || CL.NOME, ';') FROM (SELECT * FROM "
                      "CLIENTELIVROE ORDER BY SEQUENCIA) C JOIN CLIENTE CL ON CL.CODCLIENTE = C.CODCLIENTE")
                  .toString(),
              "1:21:" + Longo("JOSÉ", 60) + ";2:20:" + Longo("ANTÔNIA", 60));
    const QString matricula = Escalar("SELECT MATRICULA FROM LIVROE").toString();
    ASSERT_EQ(matricula.size(), 32);
    EXPECT_TRUE(ValidaMatricula(matricula)) << matricula.toStdString();
    // Office 063107, collection 01, 1979, book kind 7, book 98765, page 432, term 1234567.
    EXPECT_EQ(matricula.left(30), "063107015519797987654321234567");
    EXPECT_TRUE(Textos().contains("Dados gravados com sucesso!")) << Textos().join("|").toStdString();
    EXPECT_FALSE(f->GrpBxDados->isEnabled());
}

}  // namespace
