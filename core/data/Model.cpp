/*
 * Takes a business object through the checks of an insert, update or delete and, once they all
 * pass, hands it to TFactorySQL to generate the script. The first refusal ends the operation with
 * false. What is particular to a class comes from hooks such as PodeGravar and
 * DefineGeneratorFinal, whose defaults here throw, so a class has to supply those its operations
 * reach. Reading, writing, copying and comparing by name or column all go through the class's
 * property map.
 */
#include "core/data/Model.h"

#include "core/data/FactorySQL.h"
#include "core/system/Mensagem.h"

#include <stdexcept>

namespace {

// One level only, in declaration order and then list order. The pointers still belong to the
// object's lists and dangle if a detail is removed.
std::vector<TModel*> DetalhesDiretos(const TModel& o)
{
    std::vector<TModel*> itens;
    for (const TPropriedade& p : o.Mapa().Propriedades())
        if (p.Genero() == TPropriedade::Detalhes && p.Atributo<TManyValuedAssociation>())
            for (TModel* d : p.Itens(o))
                itens.push_back(d);
    return itens;
}

// Each detail's own checks, then its details', at any depth.
bool ValidaDetalhesPodeGravar(TModel& o, const QString& p_Operacao)
{
    for (TModel* d : DetalhesDiretos(o)) {
        // PodeGravar comes first because it is where a class may fill the lists of empty columns
        // that the required-column check depends on.
        if (!d->PodeGravar(p_Operacao) || !TFactorySQL::ValidaCamposObrigatorios(*d) ||
            !ValidaDetalhesPodeGravar(*d, p_Operacao))
            return false;
    }
    return true;
}

// A generator that failed leaves the key at 0: such a row is not written.
bool ChavesGeradasValidas(const TModel& o)
{
    for (const TPropriedade& p : o.Mapa().Propriedades()) {
        const TGenerator* g = p.Atributo<TGenerator>();
        // A generator on a property that maps no column has no key to verify.
        if (!g || !p.Campo())
            continue;
        // Only integer keys can be compared with 0; a key of another type passes untested.
        if (p.Tipo() != TTipoValor::Inteiro && p.Tipo() != TTipoValor::Inteiro64)
            continue;
        if (p.Le(o).toLongLong() <= 0) {
            ExibeMensagem(0,
                          QStringLiteral("Não foi possível obter a chave do registro (") + o.Mapa().NomeTabela() +
                              QLatin1Char('.') + p.Campo()->Nome() + QStringLiteral(") pelo generator ") +
                              g->Generator() + QStringLiteral(".\r\nO registro não foi gravado."),
                          MSG_ERRO);
            return false;
        }
    }
    return true;
}

}  // namespace

QVariant TModel::Valor(const QString& p_Propriedade) const
{
    const TPropriedade* p = Mapa().Propriedade(p_Propriedade);
    // Detail lists have no reader bound, so they answer like an unknown name, with an invalid
    // variant. An empty column still gives a valid one, such as 0.
    return p && p->Genero() != TPropriedade::Detalhes ? p->Le(*this) : QVariant();
}

bool TModel::DefineValor(const QString& p_Propriedade, const QVariant& p_Valor)
{
    const TPropriedade* p = Mapa().Propriedade(p_Propriedade);
    if (!p || p->Genero() == TPropriedade::Detalhes)
        return false;
    // True means the member was written, not that the value was understood: "abc" sent to an int
    // stores 0 and still returns true.
    p->Grava(*this, p_Valor);
    return true;
}

// Must always throw: the bool hooks below end in this call without a return value, so coming back
// from it would be undefined behaviour.
void TModel::HookAusente(const char* p_Hook) const
{
    throw std::logic_error(QStringLiteral("A classe da tabela %1 não responde %2.")
                               .arg(Mapa().NomeTabela(), QLatin1String(p_Hook))
                               .toStdString());
}

bool TModel::PodeGravar(const QString&)
{
    HookAusente("PodeGravar");
}

void TModel::DefineGeneratorFinal()
{
    HookAusente("DefineGeneratorFinal");
}

bool TModel::ValidaRegrasNivelSeguranca(const QString&)
{
    HookAusente("ValidaRegrasNivelSeguranca");
}

void TModel::SetOldValue(TModel&)
{
    HookAusente("SetOldValue");
}

void TModel::CarregaSelectConsulta(QString&, QString&, QString&, QString&, QString&, QString&, QString&)
{
    HookAusente("CarregaSelectConsulta");
}

// The script under assembly is held by TFactorySQL, not by the object; these three calls only pass
// through to it.
void TModel::InicializaScript()
{
    TFactorySQL::InicializaScript();
}

void TModel::AdicionaScript(const QString& p_Script)
{
    TFactorySQL::AdicionaScript(p_Script);
}

QString TModel::RetornaScript()
{
    return TFactorySQL::RetornaScript();
}

bool TModel::Inserir(TModel& p_Objeto, bool p_UsaJSON)
{
    // Order matters: the master's own rules, its required columns, then its details at any depth.
    if (!p_Objeto.PodeGravar(OP_INSERIR) || !TFactorySQL::ValidaCamposObrigatorios(p_Objeto) ||
        !ValidaDetalhesPodeGravar(p_Objeto, OP_INSERIR))
        return false;
    // In this mode success means only that the checks passed; no key is generated and no script is
    // built.
    if (p_UsaJSON)
        return true;
    if (!p_Objeto.ValidaRegrasNivelSeguranca(OP_INSERIR))
        return false;
    // The three loops below reuse these pointers, so the hooks they call must not add or remove
    // details.
    const std::vector<TModel*> detalhes = DetalhesDiretos(p_Objeto);
    for (TModel* d : detalhes)
        if (!d->ValidaRegrasNivelSeguranca(OP_INSERIR))
            return false;
    // Reached only after every check has passed, so a refused record uses up no generator value,
    // which Firebird would not give back. The master goes first, so its key can already be set
    // when a detail's hook runs.
    p_Objeto.DefineGeneratorFinal();
    for (TModel* d : detalhes)
        d->DefineGeneratorFinal();
    // Master and details are all verified before the script is generated, so one missing key stops
    // the whole record.
    if (!ChavesGeradasValidas(p_Objeto))
        return false;
    for (TModel* d : detalhes)
        if (!ChavesGeradasValidas(*d))
            return false;
    QString script;
    return TFactorySQL::GeraScriptInsert(p_Objeto, script);
}

bool TModel::Atualizar(TModel& p_Objeto, const TModel* p_ObjetoCopia, bool p_UsaJSON)
{
    if (!p_Objeto.PodeGravar(OP_ALTERAR) || !TFactorySQL::ValidaCamposObrigatorios(p_Objeto) ||
        !ValidaDetalhesPodeGravar(p_Objeto, OP_ALTERAR))
        return false;
    // Here p_UsaJSON skips only this rule; unlike in Inserir and Excluir, the script is still
    // generated. No key is drawn, since the row already has one.
    if (!p_UsaJSON && !p_Objeto.ValidaRegrasNivelSeguranca(OP_ALTERAR))
        return false;
    QString script;
    return TFactorySQL::GeraScriptAtualizar(p_Objeto, script, p_ObjetoCopia);
}

bool TModel::Excluir(TModel& p_Objeto, bool p_UsaJSON, TConexaoFirebird*, const QString& p_FiltroDelete)
{
    // A delete asks only the object itself: required columns and details are not checked.
    if (!p_Objeto.PodeGravar(OP_EXCLUIR))
        return false;
    if (p_UsaJSON)
        return true;
    QString script;
    return TFactorySQL::GeraScriptExcluir(p_Objeto, script, p_FiltroDelete);
}

// Replaces whatever Dest held with a new object of Source's class. Only stored columns are copied;
// detail lists, value properties, calculated columns and images keep their initial state.
void TModel::CopyObject(TModel& Source, std::unique_ptr<TModel>& Dest)
{
    Dest = Source.NovoObjeto();
    for (const TPropriedade& p : Source.Mapa().Propriedades()) {
        const TCampo* c = p.Campo();
        if (c && !c->CampoCalculado() && c->TipoCampo() != ftTypedBinary)
            p.Copia(Source, *Dest);
    }
    // Runs last, when the copied columns are in place, so the class's hook can complete or adjust
    // the copy.
    Source.SetOldValue(*Dest);
}

// Both objects must be of the same class: the comparers cast each one to the class of the
// original's map without checking. Detail lists and value properties do not count as differences.
bool TModel::ObjetosIguais(const TModel& p_ObjetoOriginal, const TModel& p_ObjetoCopia)
{
    for (const TPropriedade& p : p_ObjetoOriginal.Mapa().Propriedades()) {
        const TCampo* c = p.Campo();
        if (c && !c->CampoCalculado() && !p.Iguais(p_ObjetoOriginal, p_ObjetoCopia))
            return false;
    }
    return true;
}

QString TModel::RetornaNomeTabelaObjeto(const TModel& p_Objeto)
{
    return TFactorySQL::RetornaNomeTabelaObjeto(p_Objeto);
}

QString TModel::RetornaChaveTabelaObjeto(const TModel& p_Objeto)
{
    return TFactorySQL::RetornaChaveTabelaObjeto(p_Objeto);
}

// Neither this nor the three tests below check p_NomeCampo; the answer for an unmapped name is the
// factory's.
bool TModel::EhCampoNumerico(const TModel& p_Objeto, const QString& p_NomeCampo)
{
    return TFactorySQL::EhCampoTipoNumerico(p_Objeto, p_NomeCampo);
}

bool TModel::EhCampoHora(const TModel& p_Objeto, const QString& p_NomeCampo)
{
    return TFactorySQL::EhCampoTipoHora(p_Objeto, p_NomeCampo);
}

bool TModel::EhCampoData(const TModel& p_Objeto, const QString& p_NomeCampo)
{
    return TFactorySQL::EhCampoTipoData(p_Objeto, p_NomeCampo);
}

bool TModel::EhCampoFonetico(const TModel& p_Objeto, const QString& p_NomeCampo)
{
    return TFactorySQL::TemCampoFoneticoAssociado(p_Objeto, p_NomeCampo);
}
