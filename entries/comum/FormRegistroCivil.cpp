/*
 * Gives the entry forms the steps that surround a save, with the kind's values taken from
 * TEspecieRegistro. A numbering is checked against the claims in NUMERACAO_REGISTRO, then turned
 * into the registry number that the caller hands on to AtoRegistroNoScript for the act. The act
 * only joins the caller's script here, so committing stays with the caller. Afterwards the grid
 * can be narrowed to the saved key and its cancelled rows coloured. The reload and the registry
 * number turn a std::exception into false.
 */
#include "entries/comum/FormRegistroCivil.h"

#include "entries/comum/ConsultaRegistro.h"
#include "entries/comum/RegrasRegistroCivil.h"
#include "core/base/Texto.h"
#include "core/state/DataServidor.h"
#include "core/system/Mensagem.h"
#include "shell/cadastro/FrmCadastro.h"
#include "shell/forms/ModeloGrid.h"
#include "shell/forms/MontaColunasGrid.h"

#include <QLineEdit>
#include <QTableView>

namespace FormRegistroCivil {

bool RecarregaGradePorChave(TFrmCadastro& p_Form, const TEspecieRegistro& p_Especie, int p_Chave)
{
    p_Form.LbldEdtPesquisarPorCadastro->clear();
    // The fixed condition decides the joining word: when it is blank this filter has to open the
    // WHERE itself, otherwise it extends the one already there. For key 57 under CODOBITO the
    // filter reads "WHERE  CODOBITO = 57" or " AND  CODOBITO = 57".
    p_Form.gv_SQLConsulta_WhereFiltro =
        (p_Form.gv_SQLConsulta_WhereFixo.trimmed().isEmpty() ? QStringLiteral("WHERE ") : QStringLiteral(" AND ")) +
        QStringLiteral(" ") + p_Especie.ColunaChave + QStringLiteral(" = ") + QString::number(p_Chave);
    // One row by its key: an ORDER BY under the grid's row limit would walk
    // the whole index of the sort column instead of the key's. The clerk's
    // order comes back for the next search.
    struct TVoltaOrdem {
        QString& ordem;
        // A copy, taken when volta is built and so before the order is cleared below. The
        // destructor puts it back on every way out, the early returns and the caught exception
        // included.
        const QString guardada;
        ~TVoltaOrdem() { ordem = guardada; }
    } volta{p_Form.gv_SQLConsulta_Order, p_Form.gv_SQLConsulta_Order};
    p_Form.gv_SQLConsulta_Order.clear();
    try {
        if (!p_Form.CarregaConsulta(false, QString()))
            return false;
    } catch (const std::exception&) {
        p_Form.CDSConsulta().Fecha();
        return false;
    }
    p_Form.LbldEdtPesquisarPorCadastro->setFocus();
    p_Form.LbldEdtPesquisarPorCadastro->end(false);
    return true;
}

bool SituacaoCancelada(const QString& p_Situacao)
{
    const QString s = Apara(p_Situacao);
    return s == QLatin1String("CANCELADO") || s == QLatin1String("C");
}

void DestacaCancelados(TFrmCadastro& p_Form)
{
    TModeloGrid* modelo = ModeloGridDe(*p_Form.cxGrdConsulta);
    if (!modelo)
        return;
    TFrmCadastro* form = &p_Form;
    // The colour is worked out when the model asks for it, so the lambda keeps a pointer to the
    // form, which must still exist at that time. ValorEm wants a column position, so the field
    // found by name is matched by its address to learn that position.
    modelo->DefineCorLinha([form](int p_Linha) {
        TDataSetMemoria& ds = form->CDSConsulta();
        TCampoMemoria* campo = ds.ProcuraCampo(QStringLiteral("SITUACAOREGISTRO"));
        if (!campo || !ds.Ativo())
            return QColor();
        for (int c = 0; c < ds.NumeroCampos(); ++c)
            if (&ds.Campo(c) == campo)
                return SituacaoCancelada(ds.ValorEm(p_Linha, c).toString()) ? QColor(Qt::red) : QColor();
        return QColor();
    });
}

bool NumeracaoDeOutroRegistro(const TEspecieRegistro& p_Especie, int p_CodLocalidade, int p_Livro, int p_Termo,
                              int p_Codigo)
{
    // The kind must have ChaveNumeracao set, since calling an empty std::function throws.
    return ChaveDeOutroRegistro(p_Especie, p_Especie.ChaveNumeracao(p_CodLocalidade, p_Livro, p_Termo), p_Codigo);
}

bool ChaveDeOutroRegistro(const TEspecieRegistro& p_Especie, const QString& p_Chave, int p_Codigo)
{
    auto cds = TConsultaRegistro::Abre(QStringLiteral("SELECT CODIGO FROM NUMERACAO_REGISTRO WHERE SEQUENCIA = ") +
                                       QuotedStr(p_Especie.Sequencia) + QStringLiteral(" AND CHAVE = ") +
                                       QuotedStr(p_Chave));
    if (!cds || cds->Fim())
        return false;
    // An entry's own claim is no clash: if entry 80 holds it, the answer is false for 80 and true
    // for 81. A new entry must therefore pass a code that no claim can carry.
    return TConsultaRegistro::Inteiro(*cds, "CODIGO") != p_Codigo;
}

void AvisaNumeracaoMudou(int p_Livro, int p_Folha, const QString& p_FrenteVerso, int p_Termo)
{
    ExibeMensagem(0, QStringLiteral("A numeração deste registro mudou para Livro %1, Folha %2 %3, Termo %4.\r\n"
                                    "Confira e grave novamente.")
                         .arg(p_Livro)
                         .arg(p_Folha)
                         .arg(p_FrenteVerso)
                         .arg(p_Termo),
                  MSG_AVISO);
}

bool MatriculaDoRegistro(const TEspecieRegistro& p_Especie, const TNumeracaoRegistro& p_Numeracao,
                         QString& p_Matricula)
{
    const TNumeracaoRegistro& n = p_Numeracao;
    try {
        // An exception leaves before the assignment, so on failure p_Matricula keeps the value it
        // came with.
        p_Matricula = RegrasRegistroCivil::MontaMatriculaRegistro(p_Especie, n.DataRegistro, n.CodLocalidade, n.Livro,
                                                                  n.Folha, n.Termo);
    } catch (const std::exception& erro) {
        ExibeMensagem(0, QString::fromUtf8(erro.what()), MSG_ERRO);
        return false;
    }
    return true;
}

TAtoGravado AtoRegistroNoScript(const TEspecieRegistro& p_Especie, const TNumeracaoRegistro& p_Numeracao,
                                const QString& p_Nome, const QString& p_Matricula, int p_Chave,
                                const TAtoDaRegistracao& p_Ato)
{
    TAtoRegistro ato;
    // With the default p_Ato the act takes the kind's CodigoAtoRegistro, the free value kind,
    // raOUTROS as requester and the entry's name as its one party.
    ato.CodigoAto = p_Ato.CodigoAto > 0 ? p_Ato.CodigoAto : p_Especie.CodigoAtoRegistro;
    ato.TipoValor = p_Ato.TipoValor;
    ato.Requerente = p_Ato.Requerente;
    // The act is dated by DataServidor, not by the DataRegistro that went into the registry
    // number.
    ato.Data = DataServidor::Valor();
    ato.TipoLivro = p_Especie.TipoLivro;
    ato.Livro = p_Numeracao.Livro;
    ato.Folha = p_Numeracao.Folha;
    ato.Partes = p_Ato.Partes.isEmpty() ? QStringList{p_Nome} : p_Ato.Partes;
    ato.Matricula = p_Matricula;
    ato.Tabela = p_Especie.TabelaAto;
    ato.Chave = p_Chave;
    ato.NoScriptDoChamador = true;
    return GravaAtoRegistro(ato);
}

void AvisaAtoGerado(const QString& p_Selo)
{
    ExibeMensagem(0, QStringLiteral("Ato gerado com sucesso\r\nSelo utilizado: ") + p_Selo, MSG_INFORMACAO);
}

}  // namespace FormRegistroCivil
