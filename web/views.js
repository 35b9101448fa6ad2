// The page's views, one shown at a time, and its elements by id.
export const element = (id) => document.getElementById(id);

export function showView(id) {
  for (const view of document.querySelectorAll('.view')) view.classList.toggle('hidden', view.id !== id);
  document.body.dataset.view = id;
}

export const showLauncher = () => showView('launcher');
