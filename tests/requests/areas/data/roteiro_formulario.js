// Does what an area responsible does on the answer form (sends without an
// answer, then without an opinion, then answered) and writes what it saw into
// <pre id="registro">. The page's navigation is recorded instead of followed.
window.addEventListener('load', function () {
  const r = { enderecos: [] };
  try {
    abrirEndereco = function (endereco) { r.enderecos.push(endereco); };
    r.ataque = window.__ataque || 0;
    r.titulos = Array.from(document.querySelectorAll('h1')).map(function (h) { return h.textContent; });
    r.rotulos = Array.from(document.querySelectorAll('label')).map(function (l) { return l.textContent; });
    const botao = document.querySelector('button');
    const erro = document.getElementById('error-message');
    botao.click();
    r.semResposta = erro.textContent;
    document.getElementById('opcao2').click();
    r.resposta = document.getElementById('resposta').value;
    botao.click();
    r.semParecer = erro.textContent;
    document.getElementById('observacao').value = 'Parecer "final"\nsegunda linha';
    botao.click();
  } catch (e) {
    r.erro = String(e);
  }
  const pre = document.createElement('pre');
  pre.id = 'registro';
  pre.textContent = encodeURIComponent(JSON.stringify(r));
  document.body.appendChild(pre);
});
