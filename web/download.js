// The engine's and the content's files fetched with the loading box's
// progress bar: the bytes received of all of them.
import { element } from './views.js';

function describeBytes(bytes) {
  return bytes >= 1024 * 1024 ? (bytes / 1024 / 1024).toFixed(1) + ' MB' : Math.round(bytes / 1024) + ' KB';
}

// Resolves to each file's bytes, in the order of names.
export async function fetchAll(names) {
  const responses = await Promise.all(names.map((name) => fetch(name).then((response) => {
    if (!response.ok) throw new Error(name + ': ' + response.status + ' ' + response.statusText);
    return response;
  })));
  const total = responses.reduce((sum, r) => sum + Number(r.headers.get('Content-Length') || 0), 0);
  let received = 0;
  const progress = () => {
    const shown = total > 0 ? Math.min(100, (received * 100) / total) : 0;
    element('loading-bar').style.width = shown + '%';
    element('loading').querySelector('.bar').setAttribute('aria-valuenow', String(Math.round(shown)));
    element('loading-text').textContent = total > 0
      ? 'Loading… ' + describeBytes(received) + ' of ' + describeBytes(total)
      : 'Loading… ' + describeBytes(received);
  };
  progress();
  return Promise.all(responses.map(async (response) => {
    if (!response.body) {
      const bytes = new Uint8Array(await response.arrayBuffer());
      received += bytes.length;
      progress();
      return bytes;
    }
    const reader = response.body.getReader();
    const parts = [];
    let length = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      parts.push(value);
      length += value.length;
      received += value.length;
      progress();
    }
    const bytes = new Uint8Array(length);
    let at = 0;
    for (const part of parts) {
      bytes.set(part, at);
      at += part.length;
    }
    return bytes;
  }));
}
