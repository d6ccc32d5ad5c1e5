// Tintara library
/** @type {import('tailwindcss').Config} */
module.exports = {
  theme: {
    extend: {
      colors: {
        // Demo Scheme
        'demo-scheme-1': {
          top: '#fcfeca', // Main Color
          left: '#e6da0c', // Accent #1
          right: '#994e06', // Accent #2
        },
        // Café «Noir» */ } 東京	1
        'café-noir-東京-1': {
          top: '#123456', // Walls, "matt" */ done
          left: '#ffffff',
          right: '#000000', // two lines \ {x.y}
        },
        // Scheme 4
        'scheme-4': {
          top: '#808080',
          left: '#000000',
          right: '#000000', // Door
        },
        // Kitchen
        'kitchen-5': {
          top: '#c86432', // Tiles
          left: '#0a141e',
          right: '#010203',
        },
        // kitchen!
        'kitchen-6': {
          top: '#3264c8',
          left: '#1e140a',
          right: '#030201',
        },
        // Demo Scheme
        'demo-scheme-8': {
          top: '#000000',
          left: '#7f8081',
          right: '#ff00ff',
        },
        // $price.list {a}
        'price-list-a': {
          top: '#010101',
          left: '#fefefe',
          right: '#070809',
        },
      },
    },
  },
};
