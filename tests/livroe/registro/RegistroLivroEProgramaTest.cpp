// The Livro E register form in the program as main starts it: the ribbon's
// action 310 opens the form for the first administrator with the real
// rights, hooks and audit, and a Livro E act of long names is saved with its
// participant, registry number, act and seal; the window is
// photographed when asked.
#include "acts/memoria/DadosCartorioMemoria.h"
#include "acts/memoria/PainelMemoria.h"
#include "acts/selecao/FrmSelecaoAto.h"
#include "acts/selo/FrmMostraSelo.h"
#include "core/base/Matricula.h"
#include "core/state/Cartorio.h"
#include "core/widgets/Janelas.h"
#include "livroe/registro/FrmRegistroLivroE.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/forms/PnlPesquisa.h"
#include "tests/programa/ProgramaReal.h"

#include <QButtonGroup>
#include <QPushButton>
#include <QTabWidget>

namespace {

class RegistroLivroEPrograma : public TProgramaReal {
protected:
    void Escritorio() const
    {
        CartorioDaSede();
        Sql("INSERT INTO ESCREVENTE (CODESCREVENTE, NOME, STATUS, ESCREVENTE, CARGO, CARGO_ZUZADADI) VALUES (1, "
            "'MARIA', 'A', 'S', 'ESCREVENTE', 'ESCREVENTE')");
        Sql("UPDATE PARAMETRO_CARTORIO SET CODESCREVENTE = 1");
        Sql("UPDATE LOCALIDADE SET CODSERVENTIA = '063107' WHERE CODLOCALIDADE = 1");
        Sql("INSERT INTO MODELOLIVROE (CODMODELOLIVROE, DESCRICAO, STATUS, TIPODOCUMENTO) VALUES (7, "
            "'INTERDIÇÃO DE PESSOA MAIOR POR SENTENÇA COM CURADOR', 'A', 'E')");
        Sql("INSERT INTO TIPO_REGSENTENCA (CODREGSENT, DESCRICAO, STATUS, PADRAO, CODMODELOLIVROE) VALUES (40, "
            "'INTERDIÇÃO', 'A', 'N', 7)");
        Sql(QString("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES (11, '%1')").arg(Longo("ANTÔNIA", 60)));
        Sql("INSERT INTO SELO_CLASSIFICACAO (IDSELO_CLASSIF, LETRA_SELO, VALOR_SELO) VALUES (2, 'NOR', 1.5)");
        Sql("INSERT INTO ATOS_TJ (ID_ATO, CODIGO_ATO, DESCRICAO, DESCRICAORESUMO, DESCRICAORECIBO, VALOR, "
            "UTILIZA_SELO, POSSUI_FAIXA, STATUS, COR_SELO, IDSELO_CLASSIF) VALUES (2, 209, 'INTERDIÇÃO', "
            "'INTERDIÇÃO', 'RECIBO 209', 40, 'S', 'N', 'A', 'DG', 2)");
        Sql("INSERT INTO SELO_ESTOQUE (ID_SELO, NUMERO, STATUS, LETRAS, COR) VALUES (1, 'NOR00001-001', 'D', 'NOR', "
            "'DG')");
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

TEST_F(RegistroLivroEPrograma, TheRibbonOpensTheFormThatSavesALivroEActWithItsSeal)
{
    Escritorio();
    // The acts this database holds, not those an earlier test left in the office's cache.
    TDadosCartorioMemoria::Libera();
    m_Outros = [](QDialog& p_Janela) { return RespondeAto(p_Janela); };
    ASSERT_TRUE(Entra("ADMINISTRADOR", "inicial", "nova senha")) << Textos().join("|").toStdString();
    TCartorio::SeloDigitalAtivo = true;
    Gravador().Limpa();
    auto* f = dynamic_cast<TFrmRegistroLivroE*>(AbreAba("ActnRegistroLivroE"));
    ASSERT_NE(f, nullptr) << Textos().join("|").toStdString();
    EXPECT_EQ(Tag(f), 310);
    EXPECT_FALSE(Textos().contains("Formulário não disponível"));
    Foto(*f, "registro_livroe_consulta");
    ASSERT_TRUE(f->ActnIncluir->isEnabled());
    f->ActnIncluir->trigger();
    ASSERT_EQ(f->go_Operacao, opInclusao) << Textos().join("|").toStdString();
    Foto(*f, "registro_livroe_novo");
    f->cxButtonSelecionar->click();
    f->QZ_ComboDinamico_TipoRegLivroE->SetTexto("40", 0);
    f->QZ_ComboDinamico_TipoRegLivroEExit();
    EXPECT_EQ(CodigoPainel(*f->Comuns[0].Modelo), 7);
    f->PnlPesquisaCliente->MostraDados("11");
    f->QZ_ComboSelecao_Participacao->SetTexto("3", 0);
    f->cxButtonIncluirPart->click();
    Foto(*f, "registro_livroe_livroe");
    Gravador().Limpa();
    f->ActnGravar->trigger();
    TCartorio::SeloDigitalAtivo = false;
    ASSERT_EQ(f->go_Operacao, opConsulta) << Textos().join("|").toStdString();
    EXPECT_EQ(Escalar("SELECT TIPODOCUMENTO || '|' || CODREGSENT || '|' || CODMODELOLIVROE FROM LIVROE").toString(),
              "E|40|7");
    EXPECT_EQ(Escalar("SELECT LIST(CODCLIENTE || ':' || PARTICIPACAO || ':' || SEQUENCIA) FROM CLIENTELIVROE")
                  .toString(),
              "11:3:1");
    const QString matricula = Escalar("SELECT MATRICULA FROM LIVROE").toString();
    EXPECT_TRUE(ValidaMatricula(matricula)) << matricula.toStdString();
    EXPECT_EQ(matricula.mid(6, 2), "01");
    EXPECT_EQ(matricula.mid(14, 1), "7");
    EXPECT_EQ(Escalar("SELECT S.NUMERO FROM LIVROE L JOIN SELO_MOVIMENTO M ON M.ID_MOVIMENTO = L.ID_MOVIMENTO JOIN "
                      "SELO_ESTOQUE S ON S.ID_SELO = M.ID_SELO")
                  .toString()
                  .trimmed(),
              "NOR00001-001");
    // The first administrator is the maker's user: no audit row of the save.
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM UC_AUDITORIA WHERE TABELA = 'LIVROE'").toInt(), 0);
    EXPECT_TRUE(Textos().contains("Ato gerado com sucesso\r\nSelo utilizado: NOR00001-001"))
        << Textos().join("|").toStdString();
    EXPECT_EQ(f->CDSConsulta().QuantidadeRegistros(), 1);
    EXPECT_EQ(f->CDSParticipantesConsulta.QuantidadeRegistros(), 1);
    Foto(*f, "registro_livroe_gravado");
}

}  // namespace
