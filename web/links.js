// Addresses the game opens (the maker's pages) go to a tab of their own.
export const openInNewTab = (address) => window.open(address, '_blank', 'noopener');
