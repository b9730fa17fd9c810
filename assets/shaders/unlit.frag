uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _Alpha;
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;
void main() {
    vec4 c = texture(_MainTex, v_uv) * _Color * v_color;
    o_color = vec4(c.rgb, c.a * _Alpha);
}
