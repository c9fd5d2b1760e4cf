// Stands in for the chart loader in tests: records what the page hands to
// the charts and writes it, percent-encoded JSON, into <pre id="registro">.
(function () {
  var registro = { pacotes: null, colunas: [], linhas: [], tipo: null, elemento: null, opcoes: null };
  function gravar() {
    var h2 = document.querySelector('h2');
    registro.titulo = h2 ? h2.textContent : null;
    registro.injetado = typeof window.injetado !== 'undefined';
    var pre = document.createElement('pre');
    pre.id = 'registro';
    pre.textContent = encodeURIComponent(JSON.stringify(registro));
    document.body.appendChild(pre);
  }
  function Tabela() {}
  Tabela.prototype.addColumn = function (tipo, rotulo) { registro.colunas.push([tipo, rotulo]); };
  Tabela.prototype.addRows = function (linhas) { registro.linhas = registro.linhas.concat(linhas); };
  function grafico(tipo) {
    return function (elemento) {
      registro.tipo = tipo;
      registro.elemento = elemento ? elemento.id : null;
      this.draw = function (dados, opcoes) { registro.opcoes = opcoes; gravar(); };
    };
  }
  window.google = {
    charts: {
      load: function (versao, opcoes) { registro.pacotes = opcoes.packages; },
      setOnLoadCallback: function (f) { window.addEventListener('load', f); }
    },
    visualization: {
      DataTable: Tabela,
      arrayToDataTable: function (a) { registro.colunas = a[0]; registro.linhas = a.slice(1); return {}; },
      Sankey: grafico('Sankey'),
      GeoChart: grafico('GeoChart')
    }
  };
})();
