#pragma once
// How a business class declares its mapping, and the table of its properties
// that the SQL factory and TModel read. A class says once, in declaration
// order and one line per column, which member maps which column:
//
//   class TCidadeCTR : public TModel {
//       MAPEAMENTO(TCidadeCTR, "CIDADE");
//       CAMPO(int, CODCIDADE, {.Titulo = "Código", .Chave = true, .PodeSerNulo = false,
//                              .TamanhoColunaGrid = 60, .AlinhamentoGrid = "C", .TipoCampo = ftInteger});
//       GENERATOR(CODCIDADE, "CODCIDADE_GEN");
//       CAMPO(QString, CIDADE, {.Titulo = "Cidade", .Tamanho = 60, .PodeSerNulo = false, .TamanhoColunaGrid = 300});
//       CAMPO(TDateTime, HORAFUNDACAO, {.Titulo = "Hora", .MostraNoGride = false, .PermiteConsulta = false,
//                                       .TamanhoColunaGrid = 50, .CampoTimeStamp = true, .AlinhamentoGrid = "C",
//                                       .TipoCampo = ftTime});
//       PROPRIEDADE(bool, HORAFUNDACAO_IS_NULL);
//       DETALHES(TBairroCTR, BAIRROS, "CODCIDADE");
//       ...hooks...
//   };
//
// CAMPO(type, NAME, {options}) declares the member NAME (the column of the
// same name) and its TCampo attribute: the options are TOpcoesCampo's fields,
// named only where they differ from its defaults (the column name is the
// member's name). GENERATOR
// and CHAVE_PRIMARIA attach their attribute to a property already declared;
// PROPRIEDADE declares a member that is read and written by name without
// mapping a column (the _IS_NULL flags); DETALHES declares a list of detail
// objects (TManyValuedAssociation, not required, mapped by the named column).
//
// Member types: int, qint64, double, bool, QString, TDateTime, Currency and
// QImage (ftTypedBinary columns). One declaration per line. A mapped class
// derives from TModel or from a helper class that maps nothing by itself.
// Tables of one family that share a run of columns declare those members in
// such a helper, with a static routine Rotina(TConstrutorMapa&, ...) that
// maps them in order; COLUNAS_COMUNS(Rotina, ...) maps the run at its place
// among the class's own declarations.
#include "core/data/AtributosMapeamento.h"
#include "core/base/DataHora.h"
#include "core/base/Moeda.h"

#include <QImage>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

class TModel;

// A list of detail business objects, owned by the master.
template <class D>
using TListaDetalhes = std::vector<std::unique_ptr<D>>;

// Kind of value a property holds.
enum class TTipoValor { Inteiro, Inteiro64, Flutuante, Booleano, Texto, DataHora, Moeda, Imagem, Detalhes };

namespace Mapa {

// Conversions of each member type: to and from a variant, its text form (as
// the workstation shows it: dates dd/mm/yyyy, decimal comma) and equality.
template <class T>
struct TValor;

template <>
struct TValor<int> {
    static constexpr TTipoValor tipo = TTipoValor::Inteiro;
    static QVariant Variant(int v) { return v; }
    static int DeVariant(const QVariant& v);
    static QString Texto(int v) { return QString::number(v); }
};
template <>
struct TValor<qint64> {
    static constexpr TTipoValor tipo = TTipoValor::Inteiro64;
    static QVariant Variant(qint64 v) { return v; }
    static qint64 DeVariant(const QVariant& v);
    static QString Texto(qint64 v) { return QString::number(v); }
};
template <>
struct TValor<double> {
    static constexpr TTipoValor tipo = TTipoValor::Flutuante;
    static QVariant Variant(double v) { return v; }
    static double DeVariant(const QVariant& v);
    static QString Texto(double v);
};
template <>
struct TValor<bool> {
    static constexpr TTipoValor tipo = TTipoValor::Booleano;
    static QVariant Variant(bool v) { return v; }
    static bool DeVariant(const QVariant& v);
    static QString Texto(bool v) { return v ? QStringLiteral("True") : QStringLiteral("False"); }
};
template <>
struct TValor<QString> {
    static constexpr TTipoValor tipo = TTipoValor::Texto;
    static QVariant Variant(const QString& v) { return v; }
    static QString DeVariant(const QVariant& v);
    static QString Texto(const QString& v) { return v; }
};
template <>
struct TValor<TDateTime> {
    static constexpr TTipoValor tipo = TTipoValor::DataHora;
    static QVariant Variant(TDateTime v) { return QVariant::fromValue(v); }
    static TDateTime DeVariant(const QVariant& v);
    static QString Texto(TDateTime v);
};
template <>
struct TValor<Currency> {
    static constexpr TTipoValor tipo = TTipoValor::Moeda;
    static QVariant Variant(Currency v) { return QVariant::fromValue(v); }
    static Currency DeVariant(const QVariant& v);
    static QString Texto(Currency v);
};
template <>
struct TValor<QImage> {
    static constexpr TTipoValor tipo = TTipoValor::Imagem;
    static QVariant Variant(const QImage& v) { return v; }
    static QImage DeVariant(const QVariant& v);
    static QString Texto(const QImage&) { return QString(); }
};

// Reads a date-time from the text forms the program writes (dd/mm/yyyy,
// dd/mm/yyyy hh:nn[:ss], hh:nn[:ss], yyyy-mm-dd...). False when it is none.
bool DataHoraDeTexto(const QString& p_Texto, TDateTime& p_Valor);

}  // namespace Mapa

// One property of a business class, with its attributes in declaration order.
class TPropriedade {
public:
    enum TGenero { Coluna, Valor, Detalhes };

    const QString& Nome() const { return m_Nome; }
    TGenero Genero() const { return m_Genero; }
    TTipoValor Tipo() const { return m_Tipo; }
    // The TCampo of a column property (nullptr for the others).
    const TCampo* Campo() const { return m_Campo; }
    // The first attribute of the kind A, or nullptr.
    template <class A>
    const A* Atributo() const
    {
        for (const auto& a : m_Atributos)
            if (auto p = dynamic_cast<const A*>(a.get()))
                return p;
        return nullptr;
    }

    // Values of a column or value property of p_Objeto.
    QVariant Le(const TModel& p_Objeto) const { return m_Le(p_Objeto); }
    void Grava(TModel& p_Objeto, const QVariant& p_Valor) const { m_Grava(p_Objeto, p_Valor); }
    QString Texto(const TModel& p_Objeto) const { return m_Texto(p_Objeto); }
    bool Iguais(const TModel& p_A, const TModel& p_B) const { return m_Iguais(p_A, p_B); }
    void Copia(const TModel& p_Origem, TModel& p_Destino) const { m_Copia(p_Origem, p_Destino); }
    // The value as a date-time: the member itself, or its text read as one.
    bool DataHora(const TModel& p_Objeto, TDateTime& p_Valor) const;
    // The detail objects of a list property, in list order.
    std::vector<TModel*> Itens(const TModel& p_Objeto) const { return m_Itens(p_Objeto); }

private:
    friend class TConstrutorMapa;
    QString m_Nome;
    TGenero m_Genero = Coluna;
    TTipoValor m_Tipo = TTipoValor::Texto;
    const TCampo* m_Campo = nullptr;
    std::vector<std::shared_ptr<const TCustomAttribute>> m_Atributos;
    std::function<QVariant(const TModel&)> m_Le;
    std::function<void(TModel&, const QVariant&)> m_Grava;
    std::function<QString(const TModel&)> m_Texto;
    std::function<bool(const TModel&, const TModel&)> m_Iguais;
    std::function<void(const TModel&, TModel&)> m_Copia;
    std::function<std::vector<TModel*>(const TModel&)> m_Itens;
};

// The mapping of one business class: its table and its properties in
// declaration order. Built once per class.
class TMapaClasse {
public:
    const TTabela* Tabela() const { return m_Tabela.get(); }
    QString NomeTabela() const { return m_Tabela ? m_Tabela->Nome() : QString(); }
    const std::vector<TPropriedade>& Propriedades() const { return m_Propriedades; }
    // The property of that name (exact), or nullptr.
    const TPropriedade* Propriedade(const QString& p_Nome) const;
    // The first property whose TCampo names the column p_Coluna (exact).
    const TPropriedade* PropriedadeDaColuna(const QString& p_Coluna) const;
    // The first attribute of the kind A over the properties in order.
    template <class A>
    const A* PrimeiroAtributo() const
    {
        for (const auto& p : m_Propriedades)
            if (const A* a = p.Atributo<A>())
                return a;
        return nullptr;
    }

private:
    friend class TConstrutorMapa;
    std::unique_ptr<TTabela> m_Tabela;
    std::vector<TPropriedade> m_Propriedades;
};

// Collects a class's declarations into its TMapaClasse.
class TConstrutorMapa {
public:
    static TMapaClasse Monta(const char* p_Tabela, const std::function<void(TConstrutorMapa&)>& p_Declaracoes);

    template <class C, class T>
    void Coluna(const char* p_Nome, T C::*p_Membro, const TCampo& p_Campo)
    {
        TPropriedade& p = Nova(p_Nome, TPropriedade::Coluna, Mapa::TValor<T>::tipo);
        auto campo = std::make_shared<const TCampo>(p_Campo);
        p.m_Campo = campo.get();
        p.m_Atributos.push_back(std::move(campo));
        Acessa(p, p_Membro);
    }

    template <class C, class T>
    void Valor(const char* p_Nome, T C::*p_Membro)
    {
        Acessa(Nova(p_Nome, TPropriedade::Valor, Mapa::TValor<T>::tipo), p_Membro);
    }

    template <class C, class D>
    void Detalhes(const char* p_Nome, TListaDetalhes<D> C::*p_Membro, const char* p_MappedBy)
    {
        TPropriedade& p = Nova(p_Nome, TPropriedade::Detalhes, TTipoValor::Detalhes);
        p.m_Atributos.push_back(std::make_shared<const TManyValuedAssociation>(false, QString::fromUtf8(p_MappedBy)));
        p.m_Itens = [p_Membro](const TModel& o) {
            std::vector<TModel*> itens;
            for (const auto& d : static_cast<const C&>(o).*p_Membro)
                if (d)
                    itens.push_back(d.get());
            return itens;
        };
    }

    // Attaches an attribute to the property p_Nome, declared before.
    void Atributo(const char* p_Nome, std::shared_ptr<const TCustomAttribute> p_Atributo);

private:
    TPropriedade& Nova(const char* p_Nome, TPropriedade::TGenero p_Genero, TTipoValor p_Tipo);

    template <class C, class T>
    static void Acessa(TPropriedade& p, T C::*m)
    {
        using V = Mapa::TValor<T>;
        p.m_Le = [m](const TModel& o) { return V::Variant(static_cast<const C&>(o).*m); };
        p.m_Grava = [m](TModel& o, const QVariant& v) { static_cast<C&>(o).*m = V::DeVariant(v); };
        p.m_Texto = [m](const TModel& o) { return V::Texto(static_cast<const C&>(o).*m); };
        p.m_Iguais = [m](const TModel& a, const TModel& b) {
            return static_cast<const C&>(a).*m == static_cast<const C&>(b).*m;
        };
        p.m_Copia = [m](const TModel& a, TModel& b) { static_cast<C&>(b).*m = static_cast<const C&>(a).*m; };
    }

    TMapaClasse m_Mapa;
};

// Positions of the declarations inside a class, by their line below the
// MAPEAMENTO line (the same in every file that includes the class): a later
// declaration's position derives from every earlier one, so the chain of
// declarations is walked from the last back to the first and recorded first
// to last. Hence one declaration per line, and a class's declarations within
// LIMITE_PROPRIEDADES_MAPA lines of its MAPEAMENTO.
inline constexpr int LIMITE_PROPRIEDADES_MAPA = 800;
template <int N>
struct TPosicaoMapa : TPosicaoMapa<N - 1> {};
template <>
struct TPosicaoMapa<0> {};

#define MAPEAMENTO(Classe, NomeTabela)                                                                  \
public:                                                                                                 \
    using TClasseMapeada_ = Classe;                                                                     \
    static constexpr int BaseMapa_ = __LINE__;                                                       \
    static void MapeiaPropriedade_(TConstrutorMapa&, TPosicaoMapa<0>) {}                                \
    static const TMapaClasse& MapaDaClasse()                                                            \
    {                                                                                                   \
        static const TMapaClasse mapa_ = TConstrutorMapa::Monta(NomeTabela, [](TConstrutorMapa& c_) {   \
            MapeiaPropriedade_(c_, TPosicaoMapa<LIMITE_PROPRIEDADES_MAPA>{});                           \
        });                                                                                             \
        return mapa_;                                                                                   \
    }                                                                                                   \
    const TMapaClasse& Mapa() const override { return MapaDaClasse(); }                                 \
    std::unique_ptr<TModel> NovoObjeto() const override { return std::make_unique<Classe>(); }          \
    static_assert(true)

#define DECLARACAO_MAPA_(N, Registro)                                                                   \
    static_assert(N - BaseMapa_ < LIMITE_PROPRIEDADES_MAPA, "declaration too far below MAPEAMENTO");    \
    static void MapeiaPropriedade_(TConstrutorMapa& c_, TPosicaoMapa<N - BaseMapa_>)                    \
    {                                                                                                   \
        MapeiaPropriedade_(c_, TPosicaoMapa<N - BaseMapa_ - 1>{});                                      \
        Registro;                                                                                       \
    }                                                                                                   \
    static_assert(true)

#define CAMPO(Tipo, Nome, ...) CAMPO_MAPA_(__LINE__, Tipo, Nome, __VA_ARGS__)
#define CAMPO_MAPA_(N, Tipo, Nome, ...) \
    Tipo Nome{};                        \
    DECLARACAO_MAPA_(N, c_.Coluna(#Nome, &TClasseMapeada_::Nome, TCampo(QStringLiteral(#Nome), TOpcoesCampo __VA_ARGS__)))

#define COLUNAS_COMUNS(Rotina, ...) DECLARACAO_MAPA_(__LINE__, Rotina(c_ __VA_OPT__(, ) __VA_ARGS__))

#define PROPRIEDADE(Tipo, Nome) PROPRIEDADE_MAPA_(__LINE__, Tipo, Nome)
#define PROPRIEDADE_MAPA_(N, Tipo, Nome) \
    Tipo Nome{};                         \
    DECLARACAO_MAPA_(N, c_.Valor(#Nome, &TClasseMapeada_::Nome))

#define DETALHES(TipoDetalhe, Nome, MappedBy) DETALHES_MAPA_(__LINE__, TipoDetalhe, Nome, MappedBy)
#define DETALHES_MAPA_(N, TipoDetalhe, Nome, MappedBy) \
    TListaDetalhes<TipoDetalhe> Nome;                  \
    DECLARACAO_MAPA_(N, c_.Detalhes(#Nome, &TClasseMapeada_::Nome, MappedBy))

#define GENERATOR(Nome, NomeGenerator) GENERATOR_MAPA_(__LINE__, Nome, NomeGenerator)
#define GENERATOR_MAPA_(N, Nome, NomeGenerator)                                        \
    DECLARACAO_MAPA_(N, (void)&TClasseMapeada_::Nome;                                   \
                     c_.Atributo(#Nome, std::make_shared<const TGenerator>(QStringLiteral(NomeGenerator))))

#define CHAVE_PRIMARIA(Nome, Colunas) CHAVE_PRIMARIA_MAPA_(__LINE__, Nome, Colunas)
#define CHAVE_PRIMARIA_MAPA_(N, Nome, Colunas)                                         \
    DECLARACAO_MAPA_(N, (void)&TClasseMapeada_::Nome;                                   \
                     c_.Atributo(#Nome, std::make_shared<const TChavePrimaria>(QStringLiteral(Colunas))))
